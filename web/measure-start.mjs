// Measures the first screen of the browser game at a phone's size: for a first visit and for a
// second one (served by the service worker), the bytes that came over the network before the
// language window took taps, the time to it, and the whole download of the visit.
//   node web/measure-start.mjs      (after ./setup.sh web has built build/web)
// Prints one JSON line. Figures for docs/performance.md; nothing here is a test.
import { PHONE, launchChromium, nodeWhere, servePage } from "./page-server.mjs";

const { address, server } = await servePage();
const browser = await launchChromium();
const context = await browser.newContext(PHONE);
const page = await context.newPage();
// Bytes the server sent: the page's downloads and the service worker's.
let bytes = 0;
server.on("request", (request, response) => {
  const end = response.end.bind(response);
  response.end = (body, ...rest) => {
    bytes += body?.length ?? 0;
    return end(body, ...rest);
  };
});

async function visit(reload) {
  bytes = 0;
  if (reload) await page.reload();
  else await page.goto(address);
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 120_000 });
  while ((await nodeWhere(page, "Canvas/LanguageWindow/Panel/English")).problem !== "")
    await page.waitForTimeout(20);
  const seconds = await page.evaluate(() => performance.now() / 1000);
  const before = bytes;
  await page.waitForTimeout(2000);
  return { bytesBeforeFirstTappable: before, firstTappableSeconds: Number(seconds.toFixed(2)), bytesOfVisit: bytes };
}

const first = await visit(false);
// The service worker has kept every file before the second visit.
await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120_000 });
const kept = await page.evaluate(async () => {
  let total = 0;
  for (const name of await caches.keys())
    for (const request of await (await caches.open(name)).keys())
      total += (await (await (await caches.open(name)).match(request)).arrayBuffer()).byteLength;
  return total;
});
const second = await visit(true);
console.log(JSON.stringify({ first, keptBytes: kept, second }));
await browser.close();
server.close();
