// The browser game's content in two parts: the first screen takes taps while the later part is
// still on its way, and a download of it (or of its list) that fails is taken up again until every
// file is in.
import { test } from "node:test";
import assert from "node:assert/strict";
import { gameState as state, pageAndChromium, PHONE, tap, tappable } from "../page-server.mjs";

const shared = pageAndChromium();

test("the first screen comes before the later content, which arrives after a broken download", async () => {
  const context = await shared.browser.newContext(PHONE);
  // The list of the later part fails once: the game waits and asks again.
  let lists = 0;
  await context.route("**/content-later.json", (route) =>
    ++lists > 1 ? route.continue() : route.fulfill({ status: 503, body: "busy" }),
  );
  let release;
  const held = new Promise((resolve) => (release = resolve));
  let downloads = 0;
  // The first download is held until the first screen takes taps, then breaks off.
  await context.route("**/content-later.data", async (route) => {
    if (++downloads > 1) return route.continue();
    await held;
    return route.abort("connectionreset");
  });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(shared.address);
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 60_000 });
  await tappable(page, "Canvas/LanguageWindow/Panel/English", 60);
  const waiting = await page.evaluate(() => Module.kbContent.arriving.size);
  assert.ok(waiting > 100, `the language window takes taps with ${waiting} files still to come`);
  await tap(page, "Canvas/LanguageWindow/Panel/English");
  assert.equal((await state(page)).language, "English");

  release();
  await page.waitForFunction(() => Module.kbContent.arriving.size === 0, null, { timeout: 60_000 });
  assert.equal(downloads, 2, "the broken download is taken up again");
  assert.ok(lists >= 2, "the failed list is asked for again");
  // Every later file has its bytes, as listed.
  const wrong = await page.evaluate(async () => {
    const list = await (await fetch("content-later.json")).json();
    return list.filter((file) => FS.stat("/content/" + file.path).size !== file.size).map((f) => f.path);
  });
  assert.deepEqual(wrong, []);
  // With everything in, the page is kept for offline play.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
  assert.deepEqual(problems, []);
  await context.close();
});
