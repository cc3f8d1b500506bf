// One seed plays the same game on every build: the bot's seeded days natively and in
// WebAssembly under Node give the same day lines.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const nativeGame = process.env.KB_NATIVE_GAME ?? join(root, "build/test/kotori-bento");
const nodeGame = join(root, "build/web-build/kotori-bento-node.js");

// The JSON lines of a seeded bot run: the days, then the summary without its wall-clock time.
function botDays(command, args) {
  const data = mkdtempSync(join(tmpdir(), "kb-bot-"));
  try {
    const out = execFileSync(
      command,
      [...args, "--headless", "--bot", "--days", "2", "--seed", "7", "--data-dir", data,
        "--assets", join(root, "assets")],
      { encoding: "utf8", stdio: ["ignore", "pipe", "inherit"], timeout: 600_000 }
    );
    const lines = out.trim().split("\n").map((line) => JSON.parse(line));
    const summary = lines.pop();
    delete summary.wallSeconds;
    return { days: lines, summary };
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

test("a seeded bot day plays the same natively and in WebAssembly", () => {
  const native = botDays(nativeGame, []);
  const wasm = botDays(process.execPath, ["--no-experimental-fetch", nodeGame]);
  assert.equal(native.days.length, 2);
  assert.ok(native.days[0].completed > 0, "the bot fills orders");
  assert.deepEqual(wasm.days, native.days);
  assert.deepEqual(wasm.summary, native.summary);
});
