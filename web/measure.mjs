// Measures the browser game in headless chromium at a phone's size (390 x 844): the time from
// navigation to the first tappable screen, frames a second while the bot plays, the page's CPU
// with nothing moving, and the wasm heap after a number of the bot's days (or MINUTES of its play,
// whichever comes first).
//   node web/measure.mjs [DAYS] [MINUTES]      (after ./setup.sh web has built build/web)
// Prints one JSON line. Figures for docs/performance.md; nothing here is a test.
import { PHONE, gameState as state, launchChromium, nodeWhere, servePage } from "./page-server.mjs";

const days = Number(process.argv[2] ?? 10);
const minutes = Number(process.argv[3] ?? 30);
const { address, server } = await servePage();
const browser = await launchChromium();
const tappable = async (page, path) => (await nodeWhere(page, path)).problem === "";

async function cpuSeconds(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value;
}

const result = {};
{
  // A first start: from navigation to the language window taking taps.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 120_000 });
  result.runtimeReadySeconds = await page.evaluate(() => performance.now() / 1000);
  while (!(await tappable(page, "Canvas/LanguageWindow/Panel/English"))) await page.waitForTimeout(20);
  result.firstTappableSeconds = await page.evaluate(() => performance.now() / 1000);
  console.error("first tappable screen after", result.firstTappableSeconds, "s");
  // At rest: the language window open, nothing else moving.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  await page.waitForTimeout(3000);
  const frame0 = (await state(page)).frame;
  const cpu0 = await cpuSeconds(cdp);
  await page.waitForTimeout(10_000);
  result.restCpuShare = Number((((await cpuSeconds(cdp)) - cpu0) / 10).toFixed(3));
  result.restFramesPerSecond = ((await state(page)).frame - frame0) / 10;
  await context.close();
}
{
  // The bot plays: frames a second over its first day, the heap after `days` days.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(address + "?bot&seed=7");
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 120_000 });
  while ((await state(page)).gameState === "STOPPED") await page.waitForTimeout(200);
  const start = await page.evaluate(() => [performance.now(), JSON.parse(Module.ccall("kb_state", "string", [], [])).frame]);
  await page.waitForTimeout(20_000);
  const end = await page.evaluate(() => [performance.now(), JSON.parse(Module.ccall("kb_state", "string", [], [])).frame]);
  result.botFramesPerSecond = Number(((end[1] - start[1]) / ((end[0] - start[0]) / 1000)).toFixed(1));
  console.error("bot:", result.botFramesPerSecond, "frames a second");
  // A day is over when its end-of-day screen comes.
  const deadline = Date.now() + minutes * 60_000;
  let played = 0;
  let last = "";
  while (played < days && Date.now() < deadline) {
    const now = (await state(page)).gameState;
    if (now === "END" && last !== "END") console.error("day", ++played, "played");
    last = now;
    await page.waitForTimeout(500);
  }
  result.days = played;
  result.botMinutes = minutes;
  result.heapMiB = await page.evaluate(() => Module.HEAP8.length / 1048576);
  await context.close();
}
await browser.close();
server.close();
console.log(JSON.stringify(result));
