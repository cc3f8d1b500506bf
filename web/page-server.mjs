// The built page (build/web) from 127.0.0.1 on a free port, nothing outside its folder, and
// Debian's chromium through playwright-core, as the browser test and the measurements use them.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { after, before } from "node:test";
import { createRequire } from "node:module";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

export const root = fileURLToPath(new URL("..", import.meta.url));
const pageDir = join(root, "build/web");
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".json": "application/json",
};

// Compressed for a browser that takes it, as a web server would: the code and the lists (the
// content's pictures and sounds are compressed already).
const COMPRESSED = new Set([".html", ".js", ".css", ".wasm", ".webmanifest", ".json"]);
const gzipped = new Map(); // file -> { body, gz }, made again when the file changes

function gzipOf(file, body) {
  const kept = gzipped.get(file);
  if (kept && kept.body.equals(body)) return kept.gz;
  const gz = gzipSync(body);
  gzipped.set(file, { body, gz });
  return gz;
}

// Resolves to { address, server }. `dir` is another copy of the page (the build's by default).
export function servePage(dir = pageDir) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(dir, path === "/" ? "index.html" : path);
    if (!file.startsWith(dir + "/")) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      const headers = { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" };
      if (COMPRESSED.has(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        headers["Content-Encoding"] = "gzip";
        response.writeHead(200, headers).end(gzipOf(file, body));
      } else {
        response.writeHead(200, headers).end(body);
      }
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () =>
      resolve({ address: `http://127.0.0.1:${server.address().port}/`, server })
    )
  );
}

// The machine's chromium, kept from the network: nothing but the page is fetched.
export function launchChromium() {
  const { chromium } = createRequire(join(root, "build/web-npm/"))("playwright-core");
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-default-apps",
      "--disable-sync",
      "--no-first-run",
    ],
  });
}

// A phone's screen: 390 x 844 CSS pixels at a device-pixel ratio of 3, with touch.
// For a test file: one chromium and, unless `serve` is false, the built page served, from before
// its first test until after its last; their handles are on the returned object once it runs.
export function pageAndChromium({ serve = true } = {}) {
  const shared = {};
  before(async () => {
    shared.browser = await launchChromium();
    if (serve) ({ address: shared.address, server: shared.server } = await servePage());
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// The headless driver's `state` line, from the page.
export function gameState(page) {
  return page.evaluate(() => JSON.parse(Module.ccall("kb_state", "string", [], [])));
}

// A node's centre on the canvas and what keeps a tap from reaching it ("" when nothing does).
export function nodeWhere(page, path) {
  return page.evaluate((p) => JSON.parse(Module.ccall("kb_where", "string", ["string"], [p])), path);
}

// The game's canvas in its own pixels.
export const CANVAS = { w: 720, h: 1280 };

// The game's state once `check` holds, polled for up to `seconds`; fails naming `what`.
export async function waitForState(page, what, check, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  let s;
  while (Date.now() < deadline) {
    s = await gameState(page);
    if (check(s)) return s;
    await page.waitForTimeout(100);
  }
  assert.fail(`${what}; the game shows ${JSON.stringify(s).slice(0, 600)}`);
}

// The page's game once it runs, has loaded its shop and has the rest of its content (so every
// picture is drawn).
export async function started(page) {
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 60_000 });
  await page.waitForFunction(() => Module.kbContent.arriving.size === 0, null, { timeout: 60_000 });
  return waitForState(page, "the game loads", (s) => s.gameLoaded);
}

// Every completed change of the data folder is in IndexedDB.
export async function allStored(page) {
  await page.waitForFunction(
    () => !Module.kbStorage.running && Module.kbStorage.stored === Module.kbStorage.changes
  );
}

// Where the node is on the canvas once a player could tap it.
export async function tappable(page, path, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  let found;
  while (Date.now() < deadline) {
    found = await nodeWhere(page, path);
    if (found.problem === "") return found;
    await page.waitForTimeout(100);
  }
  throw new Error(`${path} cannot be tapped: ${found.problem}`);
}

// A finger's tap where the node is drawn: its canvas centre through the letterbox of the page.
export async function tap(page, path, seconds = 10) {
  const spot = await tappable(page, path, seconds);
  const box = await page.locator("#canvas").boundingBox();
  const scale = Math.min(box.width / CANVAS.w, box.height / CANVAS.h);
  const x = box.x + (box.width - CANVAS.w * scale) / 2 + spot.x * scale;
  const y = box.y + (box.height - CANVAS.h * scale) / 2 + spot.y * scale;
  // A finger rests a moment on the glass, as a player's does: the press and the release come
  // in different frames.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await page.waitForTimeout(80);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  await page.waitForTimeout(250);
}
