// The desktop's test suites compiled to WebAssembly pass under Node too: the same code on
// libc++ 13, clang 14 and Emscripten's file system over the host's files.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const build = join(root, "build/web-build/tests");

// Runs one suite in a folder of its own; the failures and the summary when it fails.
function runSuite(program) {
  const work = mkdtempSync(join(tmpdir(), "kb-suite-"));
  try {
    const run = spawnSync(process.execPath, ["--no-experimental-fetch", program, "--gtest_brief=1"], {
      cwd: work,
      encoding: "utf8",
      maxBuffer: 64 * 1024 * 1024,
      timeout: 30 * 60_000,
    });
    const output = `${run.stdout ?? ""}${run.stderr ?? ""}`;
    return { status: run.status, signal: run.signal, output };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

for (const suite of ["game_tests", "platform_tests"]) {
  const program = join(build, suite === "game_tests" ? "" : "platform", `${suite}.js`);
  test(`${suite} pass in WebAssembly under Node`, () => {
    assert.ok(existsSync(program), `${program} is missing: build build/web-build first`);
    const { status, signal, output } = runSuite(program);
    const summary = output.match(/\[  PASSED  \] \d+ tests?\./);
    assert.equal(status, 0, `${suite} ended with ${signal ?? status}:\n${output.slice(-20_000)}`);
    assert.ok(summary, `${suite} printed no summary:\n${output.slice(-4000)}`);
  });
}
