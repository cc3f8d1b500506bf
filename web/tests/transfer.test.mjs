// Progress that moves between devices, in the browser: one phone's player builds a room and keeps
// a bento, exports from the settings window (the browser's download), and a second phone with
// nothing stored imports that file through the file picker and plays on with it, also after a
// reload. A damaged file changes nothing and the player is told. Saves
// docs/screenshots/web-import-damaged.png.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import {
  allStored,
  gameState as state,
  pageAndChromium,
  PHONE,
  root,
  started,
  tap,
  waitForState,
} from "../page-server.mjs";

const shots = join(root, "docs/screenshots");
const settings = "Canvas/SettingsWindow/Panel";
const room = "Canvas/MiniRoomWindow/Panel";
const relaxed = "Canvas/RelaxedWindow";

const shared = pageAndChromium();

// A new player's phone: the game started, English chosen, the news closed.
async function newPhone() {
  const context = await shared.browser.newContext({ ...PHONE, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(shared.address + "?tutorials=off");
  await started(page);
  await tap(page, "Canvas/LanguageWindow/Panel/English");
  await tap(page, "Canvas/LanguageWindow/Panel/Close");
  await tap(page, "Canvas/NewsWindow/Panel/Close");
  return { context, page, problems };
}

// A tap that opens a window, and the window's opening.
async function open(page, path) {
  await tap(page, path);
  await page.waitForTimeout(500);
}

// The kept bentos as the state line shows them once the relaxed window has read them.
async function bentos(page) {
  await open(page, "Canvas/SideMenu/Relaxed");
  const s = await waitForState(page, "the relaxed window reads its bentos", (t) => t.relaxed.loaded);
  await tap(page, `${relaxed}/Panel/Close`);
  return s.relaxed.slots;
}

// The settings window's import of a file the player picks.
async function importFile(page, name, buffer) {
  await open(page, "Canvas/SideMenu/Settings");
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), tap(page, `${settings}/Import`)]);
  await chooser.setFiles({ name, mimeType: "application/json", buffer });
}

test("progress exported on one phone is imported on another, and a damaged file changes nothing", async () => {
  await mkdir(shots, { recursive: true });

  // The first phone: the sofa in the mini room and a bento kept in slot 2.
  const a = await newPhone();
  await open(a.page, "Canvas/SideMenu/MiniRoom");
  await tap(a.page, `${room}/Controls/Palette/Furniture/Sofa`);
  await tap(a.page, `${room}/Close`);
  await open(a.page, "Canvas/SideMenu/Relaxed");
  await open(a.page, `${relaxed}/Panel/Slots/Slot2`);
  await tap(a.page, `${relaxed}/ItemsPlace/ItemPanel/Japanese/Carbs/Buttons/Gohan`);
  await tap(a.page, `${relaxed}/Panel/MakeBentoWindow/Panel/Done`);
  await tap(a.page, `${relaxed}/Panel/Close`);
  await open(a.page, "Canvas/SideMenu/Settings");
  const [download] = await Promise.all([a.page.waitForEvent("download"), tap(a.page, `${settings}/Export`)]);
  const exported = await state(a.page);
  assert.equal(exported.progressTransfer.told, "transferDownloadedText");
  assert.equal(download.suggestedFilename(), "kotori-bento-progress.json");
  const file = await readFile(await download.path());
  const progress = JSON.parse(file.toString("utf8"));
  assert.equal(progress.format, "kotori-bento-progress");
  assert.equal(exported.miniRoom.objects.length, 1, "the sofa stands in the room");
  const kept = exported.relaxed.slots.find((slot) => slot.slotID === 2);
  assert.deepEqual(kept.items.Carbs, ["Gohan"]);
  assert.deepEqual(a.problems, []);
  await a.context.close();

  // The second phone, nothing stored: the import brings the first phone's progress.
  const b = await newPhone();
  assert.deepEqual((await state(b.page)).miniRoom.objects, [], "a new player's room is empty");
  await importFile(b.page, "kotori-bento-progress.json", file);
  const imported = await waitForState(
    b.page,
    "the game starts again on the imported progress and says so",
    (t) => t.gameLoaded && t.progressTransfer?.told === "transferImportedText",
    40
  );
  assert.deepEqual(imported.miniRoom.objects, exported.miniRoom.objects);
  assert.equal(imported.money, exported.money);
  assert.equal(imported.xp, exported.xp);
  await tap(b.page, "Canvas/NewsWindow/Panel/Close");
  assert.deepEqual(await bentos(b.page), exported.relaxed.slots);

  // The imported files are stored: a reload keeps them.
  await allStored(b.page);
  await b.page.reload();
  await b.page.waitForFunction(() => window.kbReady === true, null, { timeout: 60_000 });
  const reloaded = await waitForState(b.page, "the game loads again", (t) => t.gameLoaded);
  assert.deepEqual(reloaded.miniRoom.objects, exported.miniRoom.objects);
  await tap(b.page, "Canvas/NewsWindow/Panel/Close");

  // A file cut short: refused whole, nothing replaced, the player told.
  await importFile(b.page, "kotori-bento-progress.json", file.subarray(0, file.length / 2));
  const refused = await waitForState(
    b.page,
    "a damaged file is refused",
    (t) => t.progressTransfer?.told === "transferDamagedText"
  );
  await b.page.waitForTimeout(300); // the message's opening
  await b.page.screenshot({ path: join(shots, "web-import-damaged.png") });
  assert.deepEqual(refused.miniRoom.objects, exported.miniRoom.objects);
  await tap(b.page, `${settings}/Close`);
  assert.deepEqual(await bentos(b.page), exported.relaxed.slots);
  assert.deepEqual(b.problems, []);
  await b.context.close();
});
