// Finds the pictures and sounds the browser game needs for its first tappable screen (the
// language window over the news, and the screens before it), then those it needs more while the
// bot plays its first day, in the order it first needs them. With the sizes of each kind, for
// docs/performance.md and for web/first-content.txt.
//   node web/measure-content.mjs [OUT]      (after ./setup.sh web has built build/web)
// It serves a copy of the page whose pictures and sounds all come later and never arrive: the
// game then asks for each one it draws in every frame (a picture it only looks at while loading
// is asked for in one frame alone), and for each sound as it plays.
// Writes OUT (web/first-content.txt unless given) and prints one JSON line of figures.
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, rm, stat, symlink, writeFile, mkdir } from "node:fs/promises";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { PHONE, gameState, launchChromium, nodeWhere, root, servePage } from "./page-server.mjs";

const out = process.argv[2] ?? join(root, "web/first-content.txt");
const FRAMES_DRAWN = 3; // asked for in this many browser frames: drawn

// The page with every picture and sound in the later part.
const dir = await mkdtemp(join(tmpdir(), "kb-content-"));
await cp(join(root, "build/web"), join(dir, "page"), { recursive: true });
await mkdir(join(dir, "work"));
await symlink(join(root, "build/web-build/web-content/webp-q85"), join(dir, "work/webp-q85"));
await writeFile(join(dir, "none.txt"), "");
const packager = join(execFileSync("em-config", ["EMSCRIPTEN_ROOT"], { encoding: "utf8" }).trim(), "tools/file_packager.py");
execFileSync("python3", [join(root, "web/content-packs.py"), packager, join(root, "assets"), join(dir, "none.txt"), join(dir, "work"), join(dir, "page")], { stdio: "ignore" });

const { address, server } = await servePage(join(dir, "page"));
const browser = await launchChromium();

// Runs in the page before its scripts: the browser frames in which each file still to come is
// asked for, and the order in which each one came to count as needed.
function noteAsks(framesDrawn) {
  window.kbNeeded = [];
  const frames = new Map();
  let frame = 0;
  const tick = () => {
    frame++;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      value.preRun = [].concat(value.preRun || [], () => {
        const arriving = Module.kbContent.arriving;
        const has = arriving.has.bind(arriving);
        arriving.has = (path) => {
          const coming = has(path);
          if (!coming) return coming;
          const seen = frames.get(path) ?? new Set();
          frames.set(path, seen);
          const before = seen.size;
          seen.add(frame);
          const needed = path.endsWith(".ogg") ? 1 : framesDrawn;
          if (before < needed && seen.size === needed)
            window.kbNeeded.push(path.slice("/content/".length).replace(/\.webp$/, ".png"));
          return coming;
        };
      });
    },
  });
}

async function needed(query, until) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(noteAsks, FRAMES_DRAWN);
  await context.route("**/content-later.data", (route) => route.abort());
  const page = await context.newPage();
  await page.goto(address + query);
  await page.waitForFunction(() => window.kbReady === true, null, { timeout: 120_000 });
  await until(page);
  const list = await page.evaluate(() => window.kbNeeded);
  await context.close();
  return list;
}

const firstScreen = await needed("", async (page) => {
  while ((await nodeWhere(page, "Canvas/LanguageWindow/Panel/English")).problem !== "")
    await page.waitForTimeout(20);
  // The frames that show it.
  await page.waitForTimeout(1000);
});
const firstDay = await needed("?bot&seed=7", async (page) => {
  let seen = "";
  for (const deadline = Date.now() + 600_000; Date.now() < deadline; await page.waitForTimeout(500)) {
    const now = (await gameState(page)).gameState;
    if (now === "END" && seen !== "END") break;
    seen = now;
  }
});
await browser.close();
server.close();
await rm(dir, { recursive: true, force: true });

const laterDay = firstDay.filter((f) => !firstScreen.includes(f));
async function sizes(files) {
  const kinds = {};
  for (const file of files) {
    const kind = extname(file).slice(1);
    kinds[kind] = (kinds[kind] ?? 0) + (await stat(join(root, "assets", file))).size;
  }
  return kinds;
}
const header = (await readFile(out, "utf8").catch(() => "")).split("\n").filter((l) => l.startsWith("#"));
await writeFile(out, [...header, "[first screen]", ...firstScreen, "[first day]", ...laterDay, ""].join("\n"));
console.log(
  JSON.stringify({
    firstScreen: { files: firstScreen.length, bytes: await sizes(firstScreen) },
    firstDayMore: { files: laterDay.length, bytes: await sizes(laterDay) },
  })
);
