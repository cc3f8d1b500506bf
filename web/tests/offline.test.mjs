// The browser game as an installed phone app: a second visit that starts with the network cut, a
// new build that replaces the old one with the player told and the progress kept, the back
// gesture closing the topmost window, and the portrait game on a phone held sideways.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  allStored,
  CANVAS,
  gameState as state,
  nodeWhere as where,
  pageAndChromium,
  PHONE,
  root,
  servePage,
  started,
  tap,
  tappable,
  waitForState as until,
} from "../page-server.mjs";

const shots = join(root, "docs/screenshots");

const shared = pageAndChromium({ serve: false });

// The page is kept for offline play: its service worker runs and its cache holds every file.
async function keptOffline(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
  return page.evaluate(async () => {
    const names = await caches.keys();
    const kept = await Promise.all(
      names.map(async (name) => (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname))
    );
    return { names, files: kept.flat() };
  });
}

// A copy of the built page, for a server that can be stopped or given a new build.
async function pageCopy() {
  const dir = await mkdtemp(join(tmpdir(), "kb-page-"));
  await cp(join(root, "build/web"), dir, { recursive: true });
  return dir;
}

function stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

test("a second visit starts and plays with the network cut", async () => {
  const dir = await pageCopy();
  const { address, server } = await servePage(dir);
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  try {
    await page.goto(address + "?tutorials=off");
    await started(page);
    const kept = await keptOffline(page);
    assert.equal(kept.names.length, 1, "one build is kept");
    for (const file of ["/index.html", "/page.js", "/kotori-bento.wasm", "/content-first.data", "/content-later.data", "/manifest.webmanifest", "/icons/512x512.png"])
      assert.ok(kept.files.includes(file), `${file} is kept`);
    const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512"), "an installable app's 512 px icon");
    await tap(page, "Canvas/LanguageWindow/Panel/Spanish");
    await until(page, "Spanish is chosen", (t) => t.language === "Spanish");
    await tap(page, "Canvas/LanguageWindow/Panel/Close");
    await allStored(page);

    // No network at all: the browser is offline and the server is gone.
    await stop(server);
    await context.setOffline(true);
    await page.reload();
    const again = await started(page);
    assert.equal(again.language, "Spanish", "the progress is there offline");
    assert.equal(again.languageWindow, false);
    await tap(page, "Canvas/NewsWindow/Panel/Close");
    await tap(page, "Canvas/SignHolder/Sign");
    await tap(page, "Canvas/StartDayWindow/Panel/Go");
    await until(page, "a customer orders offline", (t) => t.order.items.some((i) => i));
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    server.listening && (await stop(server));
    await rm(dir, { recursive: true, force: true });
  }
});

test("a new build replaces the old one once the player agrees, and the progress stays", async () => {
  const dir = await pageCopy();
  const { address, server } = await servePage(dir);
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  try {
    await page.goto(address + "?tutorials=off");
    await started(page);
    const old = await keptOffline(page);
    await tap(page, "Canvas/LanguageWindow/Panel/Spanish");
    await until(page, "Spanish is chosen", (t) => t.language === "Spanish");
    await allStored(page);
    assert.equal(await page.isVisible("#update"), false, "a first visit offers no update");

    // A new build on the server: a changed file, and a worker that names the new build.
    await writeFile(join(dir, "page.css"), (await readFile(join(dir, "page.css"), "utf8")) + "\n/* new build */\n");
    const worker = await readFile(join(dir, "service-worker.js"), "utf8");
    await writeFile(join(dir, "service-worker.js"), worker.replace(/kotori-bento-[0-9a-f]{16}/, "kotori-bento-0123456789abcdef"));
    await page.reload();
    await started(page);
    // The browser looks for the new build once the page has started; on a busy machine that takes a while.
    await page.waitForSelector("#update", { state: "visible", timeout: 180_000 });
    assert.match(await page.locator("#update").textContent(), /new version.*progress is kept/s);
    assert.equal((await state(page)).language, "Spanish", "the old build plays on meanwhile");

    await Promise.all([page.waitForEvent("load", { timeout: 120_000 }), page.click("#update-now")]);
    const now = await started(page);
    assert.equal(now.language, "Spanish", "the progress is kept");
    const kept = await keptOffline(page);
    assert.deepEqual(kept.names, ["kotori-bento-0123456789abcdef"], `only the new build is kept, not ${old.names}`);
    assert.ok(
      (await page.evaluate(async () => (await fetch("page.css")).text())).includes("new build"),
      "the page comes from the new build"
    );
    assert.equal(await page.isVisible("#update"), false);
  } finally {
    await context.close();
    await stop(server);
    await rm(dir, { recursive: true, force: true });
  }
});

test("the back gesture closes the topmost window, and does nothing in the shop", async () => {
  const { address, server } = await servePage();
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  try {
    await page.goto(address + "?tutorials=off");
    await started(page);
    await until(page, "a first start asks for the language", (t) => t.languageWindow);
    await tap(page, "Canvas/LanguageWindow/Panel/Spanish");
    // A first start's language window closes once a language is chosen and its texts are in.
    await tappable(page, "Canvas/LanguageWindow/Panel/Close");
    const back = () => page.evaluate(() => new Promise((resolve) => {
      window.addEventListener("popstate", () => setTimeout(resolve, 0), { once: true });
      history.back();
    }));
    await back();
    await until(page, "back closes the language window", (t) => !t.languageWindow);
    await tap(page, "Canvas/NewsWindow/Panel/Close");
    const shop = await state(page);
    await back();
    await page.waitForTimeout(500);
    const after = await state(page);
    assert.equal(page.url(), address + "?tutorials=off", "the page stays");
    assert.equal(after.scene, shop.scene);
    assert.equal(after.gameState, shop.gameState);
    assert.equal(after.money, shop.money);
    // And again: back keeps working after a back.
    await tap(page, "Canvas/SignHolder/Sign");
    await tappable(page, "Canvas/StartDayWindow/Panel/Go");
    await back();
    await page.waitForTimeout(500);
    assert.notEqual((await where(page, "Canvas/StartDayWindow/Panel/Go")).problem, "", "the start-day window closes");
  } finally {
    await context.close();
    await stop(server);
  }
});

test("a browser that will not keep the game's storage is said once in the settings window", async () => {
  const { address, server } = await servePage();
  const context = await shared.browser.newContext(PHONE);
  // This browser refuses persistent storage, as many do for a page not added to the home screen.
  await context.addInitScript(() => {
    navigator.storage.persisted = () => Promise.resolve(false);
    navigator.storage.persist = () => Promise.resolve(false);
  });
  const page = await context.newPage();
  try {
    await page.goto(address + "?tutorials=off");
    await started(page);
    await tap(page, "Canvas/LanguageWindow/Panel/English");
    await tap(page, "Canvas/LanguageWindow/Panel/Close");
    await tap(page, "Canvas/NewsWindow/Panel/Close");
    const note = "Canvas/SettingsWindow/Panel/StorageNote";
    await tap(page, "Canvas/SideMenu/Settings");
    await page.waitForFunction(
      (path) => JSON.parse(Module.ccall("kb_where", "string", ["string"], [path])).problem !== "it is hidden",
      note,
      { timeout: 10_000 }
    );
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(shots, "web-storage-note.png") });
    await tap(page, "Canvas/SettingsWindow/Panel/Close");
    await tap(page, "Canvas/SideMenu/Settings");
    await page.waitForTimeout(500);
    assert.equal((await where(page, note)).problem, "it is hidden", "said once only");
  } finally {
    await context.close();
    await stop(server);
  }
});

test("a phone on its side shows the portrait game centred, with a hint to turn it", async () => {
  const { address, server } = await servePage();
  const context = await shared.browser.newContext({ ...PHONE, viewport: { width: 844, height: 390 } });
  const page = await context.newPage();
  try {
    await page.goto(address + "?tutorials=off");
    await started(page);
    assert.equal(await page.isVisible("#turn-hint"), true);
    assert.equal(await page.locator("#turn-hint").textContent(), "Turn your phone");
    // The hint stays in the bar left of the game.
    const hint = await page.locator("#turn-hint").boundingBox();
    const gameLeft = (844 - (390 * CANVAS.w) / CANVAS.h) / 2;
    assert.ok(hint.x + hint.width <= gameLeft + 1, `the hint (${JSON.stringify(hint)}) is beside the game`);
    await until(page, "the shop is shown", (t) => t.scene === "GAME");
    await page.waitForTimeout(1000);
    await page.screenshot({ path: join(shots, "web-landscape.png") });
  } finally {
    await context.close();
    await stop(server);
  }
  // Upright, no hint.
  const upright = await shared.browser.newContext(PHONE);
  const page2 = await upright.newPage();
  const second = await servePage();
  try {
    await page2.goto(second.address);
    assert.equal(await page2.isVisible("#turn-hint"), false);
  } finally {
    await upright.close();
    await stop(second.server);
  }
});
