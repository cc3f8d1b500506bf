// Measures the first screen of the browser game at a phone's size: for a first visit and for a
// second one (served by the service worker), the bytes that came over the network before the
// language window took taps and the time to it, then the game's whole download and when the
// rest of the content had arrived, and the service worker's copy of every file after that. The first visit runs on a connection of MBITS megabits a second
// down with 60 ms of latency (unlimited when 0).
//   node web/measure-start.mjs [MBITS] [DIR]     (after ./setup.sh web has built build/web)
// DIR is another build of the page. Prints one JSON line. Figures for docs/performance.md;
// nothing here is a test.
import { PHONE, launchChromium, nodeWhere, servePage } from "./page-server.mjs";

const mbits = Number(process.argv[2] ?? 0);
const { address, server } = await servePage(process.argv[3]);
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
if (mbits > 0) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 60,
    downloadThroughput: (mbits * 1e6) / 8,
    uploadThroughput: (mbits * 1e6) / 8,
  });
}

const seconds = () => page.evaluate(() => Number((performance.now() / 1000).toFixed(2)));

async function visit(reload) {
  bytes = 0;
  if (reload) await page.reload();
  else await page.goto(address);
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 300_000 });
  while ((await nodeWhere(page, "Canvas/LanguageWindow/Panel/English")).problem !== "")
    await page.waitForTimeout(20);
  const result = { bytesBeforeFirstTappable: bytes, firstTappableSeconds: await seconds() };
  // A build whose content comes in one part has it all by now.
  await page.waitForFunction(() => !Module.kbContent || Module.kbContent.arriving.size === 0, null, {
    polling: 50,
    timeout: 300_000,
  });
  result.allContentSeconds = await seconds();
  result.bytesOfVisit = bytes;
  return result;
}

const first = await visit(false);
// The service worker has kept every file before the second visit.
await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 300_000 });
const kept = await page.evaluate(async () => {
  let total = 0;
  for (const name of await caches.keys())
    for (const request of await (await caches.open(name)).keys())
      total += (await (await (await caches.open(name)).match(request)).arrayBuffer()).byteLength;
  return total;
});
first.bytesWithServiceWorker = bytes;
const second = await visit(true);
console.log(JSON.stringify({ mbits, first, keptBytes: kept, second }));
await browser.close();
server.close();
