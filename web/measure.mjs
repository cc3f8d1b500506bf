// Measures the browser game in headless chromium at a phone's size (390 x 844): the time from
// navigation to the first tappable screen, frames a second while the bot plays, the page's CPU
// with nothing moving, and the wasm heap after a number of the bot's days (or MINUTES of its play,
// whichever comes first).
//   node web/measure.mjs [DAYS] [MINUTES] [RATIO]      (after ./setup.sh web has built build/web)
// RATIO is the device-pixel ratio, 3 unless given.
// Prints one JSON line. Figures for docs/performance.md; nothing here is a test.
import { PHONE, gameState as state, launchChromium, nodeWhere, servePage, tap } from "./page-server.mjs";

const days = Number(process.argv[2] ?? 10);
const minutes = Number(process.argv[3] ?? 30);
const screen = { ...PHONE, deviceScaleFactor: Number(process.argv[4] ?? PHONE.deviceScaleFactor) };
const { address, server } = await servePage();
const browser = await launchChromium();
const canTap = async (page, path) => (await nodeWhere(page, path)).problem === "";

async function cpuSeconds(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value;
}

// Counts, in the page, the WebGL draw calls and the frames of the browser that had any: a page
// that draws nothing when nothing changed has none.
function countDraws() {
  window.kbDraws = { calls: 0, frames: 0 };
  let drewThisFrame = false;
  for (const type of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = type.prototype[name];
      type.prototype[name] = function (...args) {
        window.kbDraws.calls++;
        if (!drewThisFrame) window.kbDraws.frames++;
        drewThisFrame = true;
        return draw.apply(this, args);
      };
    }
  }
  const frame = () => {
    drewThisFrame = false;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// Ten seconds of the page left alone: its main thread's CPU as a share of a core, the game's
// frames and the browser frames that drew, a second.
async function atRest(page, cdp) {
  await page.waitForTimeout(3000);
  const before = [await cpuSeconds(cdp), (await state(page)).frame, await page.evaluate(() => ({ ...window.kbDraws }))];
  await page.waitForTimeout(10_000);
  const after = [await cpuSeconds(cdp), (await state(page)).frame, await page.evaluate(() => ({ ...window.kbDraws }))];
  return {
    cpuShare: Number(((after[0] - before[0]) / 10).toFixed(3)),
    gameFramesPerSecond: (after[1] - before[1]) / 10,
    drawnFramesPerSecond: (after[2].frames - before[2].frames) / 10,
    drawCallsPerSecond: (after[2].calls - before[2].calls) / 10,
  };
}

const result = { ratio: screen.deviceScaleFactor };
{
  // A first start: from navigation to the language window taking taps.
  const context = await browser.newContext(screen);
  await context.addInitScript(countDraws);
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 120_000 });
  result.runtimeReadySeconds = await page.evaluate(() => performance.now() / 1000);
  while (!(await canTap(page, "Canvas/LanguageWindow/Panel/English"))) await page.waitForTimeout(20);
  result.firstTappableSeconds = await page.evaluate(() => performance.now() / 1000);
  console.error("first tappable screen after", result.firstTappableSeconds, "s");
  // At rest: the language window open over the news screen, nothing tapped.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  result.languageWindow = await atRest(page, cdp);
  console.error("at the language window:", JSON.stringify(result.languageWindow));
  // The shop closed, its windows shut: nothing on the screen moves.
  await tap(page, "Canvas/LanguageWindow/Panel/English");
  await tap(page, "Canvas/LanguageWindow/Panel/Close");
  await tap(page, "Canvas/NewsWindow/Panel/Close");
  result.closedShop = await atRest(page, cdp);
  console.error("in the closed shop:", JSON.stringify(result.closedShop));
  await context.close();
}
{
  // The bot plays: frames a second over its first day, the heap after `days` days.
  const context = await browser.newContext(screen);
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
