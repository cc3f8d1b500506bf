// Measures the first screen of the browser game at a phone's size: for a first visit and for a
// second one (served by the service worker), the bytes that came over the network before the
// game started and before the language window took taps, the times to them, then the game's
// whole download and when the rest of the content had arrived, and with the service worker's
// copy of every file. The first visit runs on a connection of MBITS megabits a second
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
// Bytes the server sent, the service worker's copies with the page's own downloads.
let all = 0;
server.on("request", (request, response) => {
  const end = response.end.bind(response);
  response.end = (body, ...rest) => {
    all += body?.length ?? 0;
    return end(body, ...rest);
  };
});
if (mbits > 0) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 60,
    downloadThroughput: (mbits * 1e6) / 8,
    uploadThroughput: (mbits * 1e6) / 8,
  });
}

const seconds = () => page.evaluate(() => Number((performance.now() / 1000).toFixed(2)));
// The bytes the page has received, as the browser counts them (the server hands a file to the
// connection long before a slow one has carried it): every finished download, and of the
// later content what has arrived so far.
const received = () =>
  page.evaluate(() => {
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    let total = 0;
    for (const e of entries) if (e.responseEnd > 0) total += e.transferSize;
    const later = window.Module?.kbContent;
    const laterDone = entries.some((e) => e.name.endsWith("/content-later.data") && e.responseEnd > 0);
    if (later && !laterDone) total += later.arrivedBytes;
    return total;
  });

async function visit(reload) {
  all = 0;
  if (reload) await page.reload();
  else await page.goto(address);
  await page.waitForFunction(() => window.kbReady === true, null, { polling: 20, timeout: 300_000 });
  // What the game waited for before it started.
  const start = { bytesBeforeStart: await received(), startSeconds: await seconds() };
  // A build whose content comes in one part has it all by now.
  const allContent = page
    .waitForFunction(() => !Module.kbContent || Module.kbContent.arriving.size === 0, null, {
      polling: 50,
      timeout: 300_000,
    })
    .then(async () => ({ allContentSeconds: await seconds(), bytesOfVisit: await received() }));
  while ((await nodeWhere(page, "Canvas/LanguageWindow/Panel/English")).problem !== "")
    await page.waitForTimeout(20);
  const result = { ...start, bytesBeforeFirstTappable: await received(), firstTappableSeconds: await seconds() };
  Object.assign(result, await allContent);
  result.bytesFromServer = all;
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
first.bytesFromServerWithServiceWorker = all;
const second = await visit(true);
console.log(JSON.stringify({ mbits, first, keptBytes: kept, second }));
await browser.close();
server.close();
