#!/usr/bin/python3
"""Writes docs/performance.md from measurements of the current commit.

    python3 tools/perf/performance_doc.py --build build/release [--before build/before]
        [--before-label COMMIT] [--runs 5] [--no-window] [--out docs/performance.md]

BUILD (and BEFORE) are Release build folders holding kotori-bento and bench/kotori_bench. With
--before, every figure is measured for both builds in turn (before, after, before, ...), and the
ratio after / before is taken run by run, so that a machine whose speed drifts during the call
moves both sides alike. Each table says the commit it measured and the machine's load average
while it was measured. A section "## In the browser" already in the output file is kept as it
stands: that part is measured elsewhere. The window's figures need xvfb-run when there is no
display.
"""

import argparse
import json
import os
import pathlib
import platform
import re
import shutil
import statistics
import subprocess
import tempfile
import textwrap
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
KEPT_SECTION = "## In the browser"
BOT_DAYS = 20
SEED = 1
FRAME_RATES = (30, 60, 120, 144)
FRAME_RATE_DAYS = 5
BENCHMARKS = [
    ("BusyShopDayFrame", "every frame of a busy shop day the bot plays"),
    ("SceneFrameThousandNodes", "a frame of a 1,000-node scene with routines and tweens"),
    ("EventRaiseHundredSubscribers", "one raise of an event with 100 subscribers"),
    ("LoadGameScene", "loading the game scene headless"),
    ("SaveFile/1", "one save whose progress changed (a write, two syncs, a rename)"),
    ("SaveFile/0", "one save whose progress did not change"),
    ("HeadlessFrameWithRendering", "a game frame drawn whole in software, as for a `shot`"),
    ("WindowStartToFirstFrame", "the window: from SDL's start to the loading scene's first frame "
     "(timed to that frame: the older benchmark timed the closing too)"),
    ("WindowFrameAtRest/0", "the window: a frame on a first start's language window"),
    ("WindowFrameAtRest/1", "the window: a frame in the closed shop"),
    ("WindowShopDayFrame", "the window: a frame of a shop day the bot plays (CPU per frame)"),
]


def git(*args):
    return subprocess.run(["git", "-C", str(ROOT), *args], capture_output=True, text=True,
                          check=True).stdout.strip()


def commit_label(out):
    """The commit measured; the notes being written again do not count as a change to it."""
    label = git("rev-parse", "--short", "HEAD")
    paths = ["."]
    if out.resolve().is_relative_to(ROOT):
        paths.append(f":(exclude){out.resolve().relative_to(ROOT)}")
    changed = git("status", "--porcelain", "--untracked-files=no", "--", *paths)
    if changed:
        label += " with uncommitted changes"
    return label


def machine():
    model = "unknown processor"
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            model = line.split(":", 1)[1].strip()
            break
    mem = os.sysconf("SC_PAGE_SIZE") * os.sysconf("SC_PHYS_PAGES") / 2**30
    return f"{os.cpu_count()} cores of an {model}, {mem:.0f} GiB, {platform.system()}"


class Load:
    """The one-minute load average at the start and the end of a table's measurements."""

    def __enter__(self):
        self.start = os.getloadavg()[0]
        return self

    def __exit__(self, *exc):
        self.end = os.getloadavg()[0]

    def __str__(self):
        return f"load average {self.start:.1f} at the start, {self.end:.1f} at the end"


def run(cmd, cwd=None, stdin=None):
    """Runs cmd to its end (with `stdin`, bytes, as its standard input): wall seconds, CPU
    seconds, peak resident MiB, standard output."""
    out = tempfile.TemporaryFile()
    source = subprocess.DEVNULL
    if stdin is not None:
        source = tempfile.TemporaryFile()
        source.write(stdin)
        source.seek(0)
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=out, stderr=subprocess.DEVNULL, stdin=source, cwd=cwd)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, cmd))} ended with {proc.returncode}")
    out.seek(0)
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024, out.read().decode()


class Builds:
    def __init__(self, after, before):
        self.after = after
        self.before = before

    def pairs(self, runs, measure):
        """measure(build) for each build in turn, `runs` times: lists of results per build."""
        return self.rounds(runs, measure)[0]

    def rounds(self, runs, *measures):
        """Each of the measures for each build in turn, `runs` rounds, so that a change in the
        machine's speed during the runs falls on every measure alike: per measure, lists of
        results per build."""
        results = [{"after": [], "before": []} for _ in measures]
        for _ in range(runs):
            for measure, result in zip(measures, results):
                for side in ("before", "after"):
                    build = getattr(self, side)
                    if build:
                        result[side].append(measure(build))
        return results


def bot(build, days, extra=(), fps=60):
    data = tempfile.mkdtemp(prefix="kb-perf-")
    try:
        wall, cpu, peak, out = run([build / "kotori-bento", "--headless", "--bot", "--days",
                                    str(days), "--seed", str(SEED), "--fps", str(fps),
                                    "--data-dir", data, *extra])
    finally:
        shutil.rmtree(data, ignore_errors=True)
    lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    return {"wall": wall, "cpu": cpu, "peak": peak, "days": [l for l in lines if "day" in l],
            "summary": lines[-1]}


def start_up(build):
    data = tempfile.mkdtemp(prefix="kb-perf-")
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("wait 3\nquit\n")
    try:
        wall, cpu, peak, _ = run([build / "kotori-bento", "--headless", "--script", script.name,
                                  "--data-dir", data])
    finally:
        shutil.rmtree(data, ignore_errors=True)
        os.unlink(script.name)
    return {"wall": wall, "cpu": cpu, "peak": peak}


def frames_to_shop(build):
    """The frames a fresh start runs before the shop scene has been built: one `state` after
    each frame, on the virtual clock, so the same for every run of the same content."""
    data = tempfile.mkdtemp(prefix="kb-perf-")
    try:
        _, _, _, out = run([build / "kotori-bento", "--headless", "--script", "-", "--data-dir",
                            data], stdin=b"frames 1\nstate\n" * 2000)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    for frame, line in enumerate(out.splitlines(), 1):
        if json.loads(line).get("scenes") == ["Game"]:
            return frame
    raise RuntimeError(f"{build}: no shop after 2000 frames")


def shop_first_frame(build, frames):
    """From the process's start to the end of the shop's first frame (the one after the frame
    that built it): the script runs those frames, then prints the game's state, whose line is
    flushed at once; the wall time is taken when it arrives."""
    data = tempfile.mkdtemp(prefix="kb-perf-")
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write(f"frames {frames + 1}\nstate\nquit\n")
    try:
        start = time.monotonic()
        proc = subprocess.Popen([build / "kotori-bento", "--headless", "--script", script.name,
                                 "--data-dir", data], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        line = proc.stdout.readline()
        wall = time.monotonic() - start
        proc.stdout.read()
        if proc.wait() != 0 or "Game" not in json.loads(line)["scenes"]:
            raise RuntimeError(f"{build}: the shop's first frame did not come")
    finally:
        shutil.rmtree(data, ignore_errors=True)
        os.unlink(script.name)
    return {"wall": wall}


def benchmark(build, name):
    # "/0": older builds named some benchmarks' only case so (LoadGameScene/0); a benchmark that
    # times its iterations itself carries "/manual_time".
    pattern = "^" + re.escape(name) + "(/0)?(/iterations:[0-9]+)?(/manual_time)?$"
    _, _, _, out = run([build / "bench" / "kotori_bench", f"--benchmark_filter={pattern}",
                        "--benchmark_format=json"], cwd=tempfile.gettempdir())
    # A build without that benchmark prints nothing on its standard output.
    found = json.loads(out)["benchmarks"] if out.strip() else []
    if not found:
        return None
    b = found[0]
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[b["time_unit"]]
    figures = {"wall_us": b["real_time"] * scale, "cpu_us": b["cpu_time"] * scale}
    for counter in ("median_us", "p99_us", "process_cpu_us", "cores"):
        if counter in b:
            figures[counter] = b[counter]
    return figures


def median(values):
    return statistics.median(values) if values else None


def ratio(results, key):
    """The median of the run-by-run ratios after / before."""
    pairs = zip(results["before"], results["after"])
    values = [key(a) / key(b) for b, a in pairs if key(b)]
    return median(values)


def fmt(value, unit=""):
    if value is None:
        return ""
    if value >= 100:
        text = f"{value:,.0f}"
    elif value >= 10:
        text = f"{value:.1f}"
    else:
        text = f"{value:.3g}"
    return text + unit


def paragraph(text):
    return textwrap.fill(text, width=100, break_on_hyphens=False, break_long_words=False) + "\n"


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def figure_row(name, results, key, unit, command):
    after = median([key(r) for r in results["after"]])
    before = median([key(r) for r in results["before"]])
    r = ratio(results, key) if results["before"] else None
    return [name, fmt(before, unit), fmt(after, unit), f"{r:.2f}" if r else "", command]


def headless_section(builds, runs, labels):
    out = []
    with Load() as load:
        plain, quiet = builds.rounds(runs, lambda b: bot(b, BOT_DAYS),
                                     lambda b: bot(b, BOT_DAYS, ["--no-tutorials"]))
        starts = builds.pairs(runs, start_up)
        frames = frames_to_shop(builds.after)
        shops = builds.pairs(runs, lambda b: shop_first_frame(b, frames))
    day_frames = plain["after"][0]["summary"]["frames"]
    per_minute = lambda r: BOT_DAYS / r["wall"] * 60
    per_minute_cpu = lambda r: BOT_DAYS / r["cpu"] * 60
    frame_us = lambda r: r["wall"] / r["summary"]["frames"] * 1e6
    command = f"`kotori-bento --headless --bot --days {BOT_DAYS} --seed {SEED} --data-dir DIR`"
    rows = []
    for name, results, extra in (("", plain, ""), (", no tutorials", quiet, " --no-tutorials")):
        cmd = command[:-1] + extra + "`"
        rows += [
            figure_row(f"bot days a minute{name}", results, per_minute, "", cmd),
            figure_row(f"bot days a minute of CPU{name}", results, per_minute_cpu, "", cmd),
            figure_row(f"mean frame, start-up included{name}", results, frame_us, " µs", cmd),
            figure_row(f"peak memory{name}", results, lambda r: r["peak"], " MiB", cmd),
        ]
    rows.append(figure_row("headless start-up to a loaded shop", starts, lambda r: r["wall"] * 1e3,
                           " ms", "`kotori-bento --headless --script S`, S = `wait 3`, `quit`"))
    rows.append(figure_row("headless start to the shop's first frame", shops,
                           lambda r: r["wall"] * 1e3, " ms",
                           "`kotori-bento --headless --script S`, S = `frames N`, `state`: until "
                           "its line arrives"))
    same = all(r["days"] == results["after"][0]["days"]
               for results in (plain, quiet) for r in results["after"] + results["before"])
    out.append("## The headless game\n")
    out.append(paragraph(
        f"Commit {labels}; {load}. Whole processes, each figure the median of {runs} runs taken "
        "in turn with the other build (the runs with and without tutorials alternate too), each "
        "from a new data folder; the ratio is the median of "
        "the run-by-run ratios (for days a minute, above 1 is faster; for times and memory, "
        "below 1 is faster or smaller). Days a minute count the whole process's wall time, its "
        "start-up and the wait for its last save's file syncs included; \"of CPU\" counts the "
        "process's user and system time (of all its threads) instead. The 20-day run "
        f"is {day_frames:,} frames; a fresh start builds the shop in its frame {frames:,}."))
    out.append(table(["Figure", "Before", "After", "After / before", "Command"], rows))
    out.append("\n" + paragraph("The bot's day lines (`{\"day\": ...}`) were " + (
        "the same in every run of both builds, with and without tutorials." if same else
        "NOT the same in every run: the builds play different days.")))
    return "\n".join(out)


def benchmark_section(builds, runs, labels):
    rows = []
    with Load() as load:
        for name, what in BENCHMARKS:
            results = builds.pairs(runs, lambda b: benchmark(b, name))
            if not results["after"] or results["after"][0] is None:
                continue
            if results["before"] and results["before"][0] is None:
                results["before"] = []
            keys = [("wall_us", " µs", "wall")]
            for counter, label in (("median_us", "median"), ("p99_us", "99th percentile"),
                                   ("process_cpu_us", "process CPU"), ("cores", "cores at 60 fps")):
                if counter in results["after"][0]:
                    keys.append((counter, "" if counter == "cores" else " µs", label))
            for key, unit, label in keys:
                rows.append(figure_row(f"`{name}` {label}", results, lambda r: r[key], unit, what))
    return "\n".join([
        "## Benchmarks\n",
        paragraph(f"Commit {labels}; {load}. `kotori_bench` (Google Benchmark) from each build "
                  f"in turn, the median of {runs} runs of each benchmark; `BusyShopDayFrame` "
                  "times each of 12,000 frames alone (its median and 99th percentile), "
                  "`WindowFrameAtRest` and `WindowShopDayFrame` draw through SDL's software "
                  "renderer on its offscreen driver, the latter taking the process's CPU time "
                  "over 12,000 frames of a day the bot plays. On a machine without a sound "
                  "device, SDL's ALSA backend watches for devices on a thread that sleeps 100 ms "
                  "at a time, and the sound's failed opening waits for that thread: a start that "
                  "falls so takes about 100 ms more, which `WindowStartToFirstFrame`'s mean "
                  "takes in."),
        table(["Benchmark", "Before", "After", "After / before", "What it measures"], rows),
        "",
    ])


WINDOW_SCREENS = [
    ("first-start", "first start: the language window over the news"),
    ("closed-shop", "the closed shop (language chosen, news off)"),
    ("bot", "the bot playing from a first start"),
]


def window_at_rest(build, screen):
    _, _, _, out = run(["sh", ROOT / "tools" / "perf" / "window_at_rest.sh",
                        build / "kotori-bento", screen, "software"])
    found = re.search(r"([0-9.]+) cores, peak ([0-9.]+) MB", out)
    return {"cores": float(found.group(1)), "peak": float(found.group(2))}


def window_section(builds, labels):
    rows = []
    with Load() as load:
        for screen, what in WINDOW_SCREENS:
            results = builds.pairs(1, lambda b: window_at_rest(b, screen))
            rows.append(figure_row(f"{what}: cores", results, lambda r: r["cores"], "",
                                   f"`{screen}`"))
            rows.append(figure_row(f"{what}: peak memory", results, lambda r: r["peak"], " MB",
                                   f"`{screen}`"))
    return "\n".join([
        "## The window\n",
        paragraph(f"Commit {labels}; {load}. The game in a 450 x 800 window under Xvfb with "
                  "SDL's software renderer: the process's CPU over 10 s from 6 s after the "
                  "start, as a share of one core, and its peak resident memory, one run of each "
                  "build (`sh tools/perf/window_at_rest.sh BUILD/kotori-bento SCREEN "
                  "software`)."),
        table(["Screen", "Before", "After", "After / before", "Screen argument"], rows),
        "",
        WINDOW_NOTES,
    ])


def frame_rate_section(build, label):
    rows = []
    repeats = True
    with Load() as load:
        for fps in FRAME_RATES:
            first = bot(build, FRAME_RATE_DAYS, fps=fps)
            second = bot(build, FRAME_RATE_DAYS, fps=fps)
            repeats = repeats and first["days"] == second["days"]
            s = first["summary"]
            rows.append([str(fps), str(s["days"]), f"{s['completed']:,}", f"{s['money']:,}",
                         str(s["level"])])
    differ = len({tuple(r[2:]) for r in rows}) > 1
    verdict = ("Each frame rate repeats itself exactly: two runs at the same rate gave the same "
               "day lines." if repeats else
               "Two runs at the same frame rate did NOT give the same day lines.")
    verdict += (" The same seed at another frame rate plays slightly different days: frame "
                "times fall on a different grid, so taps and customers land on different "
                "frames." if differ else " Every frame rate played the same days.")
    return "\n".join([
        "## Frame rates\n",
        paragraph(f"Commit {label}; {load}. `kotori-bento --headless --bot --days "
                  f"{FRAME_RATE_DAYS} --seed {SEED} --fps F`, twice at each rate. {verdict}"),
        table(["fps", "days finished", "orders served", "money", "level"], rows),
        "",
    ])


INTRODUCTION = """# Performance

{written}
Rerun (both builds Release; the one after also optimised with a profile of the bot's play, as
`./setup.sh play` builds it):

```
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKB_TESTS=OFF -DKB_PGO=ON
ninja -C build/release kotori-bento kotori_bench
python3 tools/perf/performance_doc.py --build build/release [--before OTHER_BUILD]
```

The headless driver draws only when a script asks for a picture, so its frames cost the game's
logic alone: the scene calls `Update` only on the components that have something to do each
frame (one whose `Update` is the engine's empty one is dropped from the list the first time it
runs, and a sound source leaves it while nothing plays, as always headless, until it plays),
starts new components from a list of those still to start (both lists kept up to date
with each change to the tree, not made again from the whole tree), and finds components of the
kinds the hit test and the drawing pass look for (graphics, groups, masks, outlines) by a role
each such class names, without a `dynamic_cast`. A node finds a child by name through a table
of its children's name hashes, and works out its world matrix and size in one walk from the root.
The controls (buttons, toggles, sliders) are not called every frame: the scene asks them to work
out their look again only after an interactable switch, a press, a control or group switched on
or off, or a change to the tree. The bot keeps the nodes it found by path until a scene comes or
goes or a node is added, removed, renamed or destroyed (one count of such changes for all the
scenes, so that most of its questions cost a look at one slot of a table and one comparison,
and answers of an older count read as empty slots instead of being cleared); an item button
keeps its lock overlay and price tag until its own children or the overlay's change, and leaves
its price text as it is when it already says the price; an event is raised over its list as it
stood without copying it (a callback removed meanwhile is skipped and taken out after the raise);
an animator keeps its state's clip and its tracks' nodes, looked for again only after a change to
its clips, the track's path or the tree; the routine scheduler looks at its tasks only in a frame
when one of them can be due, and at the end of a frame only when one waits for it; the hit test
does not place a leaf none of whose graphics take the pointer; order and bento tallies are short
sorted lists; item names compare without copies; the data folder resolves each of its paths once;
the log gathers its lines and writes them together (at once for a warning, else within a second
or so and at exit), counting play time to its next look at the clock without a lock.

At the start, game files are read with one open, one stat and a read each and go straight into
their values through a reader of valid JSON (the library's parser reads only a text it gives up
on, to say what is wrong); the content is listed by one walk of each folder, the folder's own
entries saying which are files. SDL2 itself, SDL_image, SDL_ttf and SDL_mixer, with the
libraries they bring, are opened when first needed (for a window, a sound, a text or a picture
that is not a PNG), so a headless start loads 7 libraries instead of 84; its PNG pictures are
decoded by libpng, which the captures use anyway. The game scene's 1.1 MB file is read and
parsed on a thread of its own while the program opens its window and lists its content (the
pictures it names gathered as it is parsed, in a heap of that thread's own, so that neither
thread waits for the other's allocations), and the document is freed on another once the scene
is built, its pages then given back; the scene's nodes are read with their paths and field
names put together in place; the records folder is listed once for all the labels read from it;
glibc's fast bins are off, since merging their chunks cost more than it saved on the start's
many small pieces. A save or a change of the preferences is written (its temporary file, two
syncs and a rename) by a thread of its own, so that no frame waits for the disk. A Release build
is optimised across files at link time, so that the engine's many small calls from one file to
another are inlined; with `KB_PGO` (`./setup.sh play` builds so) it is also optimised with a
profile of the bot's play, which an instrumented copy of the game records first
(`cmake/ProfileGuided.cmake`): branches laid out as the game takes them, and its hot calls
inlined, make the bot's days about a tenth faster.
"""

WINDOW_NOTES = """How the window draws: in software (SDL's software renderer, chosen straight away on Linux
when no GPU device shows under /dev/dri, so that Mesa's OpenGL is never loaded, or when the OpenGL
renderer turns out to be Mesa's llvmpipe, softpipe or the software rasteriser) it asks for the
windowing system's shared memory instead of SDL's OpenGL framebuffer emulation, and asks
llvmpipe, whose renderer it gives up, to start no drawing threads of its own. Each frame is
recorded as a list of draws (each node placed once from its parent, nothing walked under a
faded-out canvas group) and compared with the frame on screen: draws equal bit for bit, or in
software setting the same window pixels, and in the same order are kept, changes under an opaque
draw both frames keep are ignored, and only the areas of the others (merged into at most four
rectangles) are drawn again, each picture scaled once to the window pixels it covers and copied
unscaled by its runs of clear, solid and soft pixels (clear ones skipped, solid ones copied a row
at a time, only the soft edges blended, rounded as SDL rounds them), starting from the topmost
opaque picture that covers most of an area, a frame drawn whole too. With a GPU, a
frame equal to the last one is neither drawn nor presented; a changed one is drawn whole. A
picture's alpha mask, for the few buttons tested by their pictures' alpha, is decoded at its
first hit test, in the window as headless; a picture not drawn for a minute is let go and read
again from its file when it is next drawn. In software a picture of 256 KiB or more (a customer's
face, a panel, a background) keeps only the copies scaled to the window pixels its last drawing
covered: its own pixels are let go at the end of a drawn frame and read again from its file when
it is next scaled to another size. A scaled copy no longer shown is kept for five seconds, within
4 MiB of such copies, the oldest let go first: most of a day's scaling was to sizes shown shortly
before. A picture first drawn after the window's first frame is scaled as the frame is recorded
and let go at once, so that a frame bringing a new screen holds one of its large pictures at a
time; blocks of half a megabyte or more are mapped on their own (glibc's `M_MMAP_THRESHOLD`), so
that a freed picture goes back to the system at once.
"""


def kept_section(path):
    """The browser section of the current file, word for word, up to the next section."""
    if not path.exists():
        return ""
    text = path.read_text()
    start = text.find(KEPT_SECTION)
    if start < 0:
        return ""
    end = text.find("\n## ", start + len(KEPT_SECTION))
    return text[start:] if end < 0 else text[start:end + 1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=pathlib.Path, required=True)
    parser.add_argument("--before", type=pathlib.Path)
    parser.add_argument("--before-label", default="an earlier build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "docs" / "performance.md")
    parser.add_argument("--no-window", action="store_true",
                        help="leave out the window under Xvfb (about a minute a build)")
    args = parser.parse_args()
    builds = Builds(args.build.resolve(), args.before.resolve() if args.before else None)
    label = commit_label(args.out)
    labels = f"{label} (after)" + (f" against {args.before_label} (before)" if args.before else "")
    kept = kept_section(args.out)
    parts = [
        INTRODUCTION.format(written=paragraph(
            "Written by `python3 tools/perf/performance_doc.py` from measurements of the commit "
            f"each table names, on {machine()}, other work running beside it (each table gives "
            "the load).").rstrip("\n")),
        headless_section(builds, args.runs, labels),
        benchmark_section(builds, max(3, args.runs // 2), labels),
    ]
    if not args.no_window:
        parts.append(window_section(builds, labels))
    parts.append(frame_rate_section(builds.after, label))
    if kept:
        parts.append(kept.rstrip("\n") + "\n")
    args.out.write_text("\n".join(parts))


if __name__ == "__main__":
    main()
