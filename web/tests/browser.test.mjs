// The browser game on a phone's screen, by touch: Debian's chromium driven by playwright-core at
// 390 x 844 CSS pixels and a device-pixel ratio of 3. A first start (language, news), the shop
// opened and one order filled by taps where the buttons are drawn, the tab hidden and shown
// again, and a reload that keeps the progress and the language. Saves docs/screenshots/web-*.png.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import {
  allStored,
  gameState as state,
  nodeWhere as where,
  pageAndChromium,
  PHONE,
  root,
  started,
  tap,
  tappable,
  waitForState,
} from "../page-server.mjs";

const shots = join(root, "docs/screenshots");

const shared = pageAndChromium();

// The first day's tutorial is left out (it has scenarios of its own): the day is played as on
// any later day.
async function open(page) {
  await page.goto(shared.address + "?tutorials=off");
  return started(page);
}

async function audio(page) {
  return page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
}

test("a phone plays by touch, and a reload keeps the progress and the language", async () => {
  await mkdir(shots, { recursive: true });
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));

  // First start: the language window, then the news.
  let s = await open(page);
  assert.equal(await page.getAttribute("#loading", "aria-valuenow"), "100", "the loading bar filled");
  assert.equal(await page.isVisible("#loading"), false, "the loading bar is gone");
  s = await waitForState(page, "a first start asks for the language", (t) => t.languageWindow);
  // Sharp: the canvas has a pixel for each of the screen's.
  const pixels = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
  });
  assert.deepEqual(pixels, { w: 390 * 3, h: 844 * 3, cssW: 390, cssH: 844 });
  await tappable(page, "Canvas/LanguageWindow/Panel/Spanish");
  await page.waitForTimeout(500); // the window's opening
  await page.screenshot({ path: join(shots, "web-first-start.png") });
  await tap(page, "Canvas/LanguageWindow/Panel/Spanish");
  assert.equal(await audio(page), "running", "the sound starts at the first tap");
  await waitForState(page, "Spanish is chosen", (t) => t.language === "Spanish");
  await tap(page, "Canvas/LanguageWindow/Panel/Close");
  await tap(page, "Canvas/NewsWindow/Panel/Close");

  // The shop opens and the first order is filled by touch.
  await tap(page, "Canvas/SignHolder/Sign");
  await tappable(page, "Canvas/StartDayWindow/Panel/Go");
  await page.waitForTimeout(500); // the window's opening
  await tap(page, "Canvas/StartDayWindow/Panel/Go");
  s = await waitForState(page, "a customer orders", (t) => t.order.items.some((i) => i));
  const parts = ["Carbs", "Protein", "Vegetables", "Drink"];
  let shown = 0; // the item panel's page
  for (const item of s.order.items.filter((i) => i)) {
    let part = -1;
    for (let p = 0; p < parts.length && part < 0; p++) {
      const button = await where(page, `Canvas/ItemPanel/Japanese/${parts[p]}/Buttons/${item}`);
      if (!button.problem.startsWith("no node")) part = p;
    }
    assert.ok(part >= 0, `${item} has a button`);
    for (; shown !== part; shown = (shown + 1) % parts.length) await tap(page, "Canvas/ItemPanel/Japanese/Next");
    await tap(page, `Canvas/ItemPanel/Japanese/${parts[part]}/Buttons/${item}`);
  }
  s = await waitForState(page, "the order is filled", (t) => t.stats.completed === 1);
  await page.screenshot({ path: join(shots, "web-order-filled.png") });

  // The tab goes to the background: the progress is saved and stored, and comes back whole.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await allStored(page);
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  const shownAgain = await state(page);
  assert.equal(shownAgain.stats.completed, 1);
  assert.equal(shownAgain.language, "Spanish");

  // The day runs out; its takings are paid once its screen is closed.
  await tap(page, "Canvas/EndDayScreen/Panel/Nice", 90);
  s = await waitForState(page, "the takings are paid", (t) => t.money > 0, 30);
  // The next autosave (every 5 seconds) stores the takings.
  await page.waitForTimeout(6000);
  await allStored(page);

  // A reload: the same progress, in Spanish, no language window.
  await page.reload();
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 60_000 });
  const reloaded = await waitForState(page, "the game loads again", (t) => t.gameLoaded);
  assert.equal(reloaded.language, "Spanish");
  assert.equal(reloaded.languageWindow, false);
  assert.equal(reloaded.money, s.money);
  assert.equal(reloaded.level, s.level);
  await waitForState(page, "the shop is shown", (t) => t.scene === "GAME");
  await page.waitForFunction(() => Module.kbContent.arriving.size === 0, null, { timeout: 60_000 });
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(shots, "web-reloaded.png") });
  assert.deepEqual(problems, []);
  await context.close();
});

test("storage that fails is told to the player, and the progress is stored once it works", async () => {
  const context = await shared.browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const page = await context.newPage();
  await open(page);
  await allStored(page);
  // IndexedDB refuses every write, as with a full quota.
  await page.evaluate(() => {
    window.kbReconcile = IDBFS.reconcile;
    IDBFS.reconcile = (src, dst, callback) => callback(new DOMException("full", "QuotaExceededError"));
  });
  await tap(page, "Canvas/LanguageWindow/Panel/Spanish");
  await page.waitForFunction(() => !document.getElementById("notice").hidden, null, { timeout: 15_000 });
  assert.match(await page.locator("#notice").textContent(), /cannot be stored/);
  // The game plays on with what it has.
  await tap(page, "Canvas/LanguageWindow/Panel/Close");
  assert.equal((await state(page)).language, "Spanish");
  // The storage works again: the next try stores everything and the message goes.
  await page.evaluate(() => {
    IDBFS.reconcile = window.kbReconcile;
  });
  await page.waitForFunction(() => document.getElementById("notice").hidden, null, { timeout: 15_000 });
  await allStored(page);
  await page.reload();
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 60_000 });
  assert.equal((await waitForState(page, "the game loads again", (t) => t.gameLoaded)).language, "Spanish");
  await context.close();
});
