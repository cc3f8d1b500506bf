#!/usr/bin/env python3
"""The browser's content in two parts: what the first screen needs, preloaded before the game
starts, and the rest, fetched while the first day plays.

    web/content-packs.py FILE_PACKAGER ASSETS FIRST_LIST WORK PAGE_DIR [JOBS]

Pictures become lossy WebP with exact alpha (the same size and the same hit tests, about a third
of the bytes); sounds, fonts and records stay as they are. Converted pictures are kept in
WORK/webp-q85 and made again only when their PNG changes. Writes:
  PAGE_DIR/content-first.data, .js   the first screen's files, preloaded by Emscripten's file
                      packager (FILE_PACKAGER) before the game starts
  PAGE_DIR/content-later.data   the other files one after the other, in the order they are needed
  PAGE_DIR/content-later.json   their paths under the content root and sizes, in that order
FIRST_LIST (web/first-content.txt) names the pictures and sounds of the first screen and then
those of the first day, as web/measure-content.mjs found them; records, scenes, translations and
fonts always come first. The remaining files follow the content loader's order.
"""

import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

# Pictures and sounds that no list names come in this order of folders (the content loader's:
# the shop's pictures first), then all others by path.
LOADER_ORDER = [
    "Sprites/UI",
    "Sprites/Administrators",
    "Sprites/Foods/Icon",
    "Sprites/Foods/KoreanMenu/Icon",
    "Sprites/Furniture",
    "Sprites/Customers",
    "Sounds",
    "Sprites/Foods",
    "Sprites/MiniRoom",
    "Sprites/Furniture/Icons",
    "Sprites/Gallery",
]
MEDIA = {".png", ".ogg"}
WEBP_QUALITY = "85"


def web_name(rel):
    return rel[:-4] + ".webp" if rel.endswith(".png") else rel


def read_lists(path):
    first, day, section = [], [], None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line in ("[first screen]", "[first day]"):
            section = first if line == "[first screen]" else day
        elif section is not None:
            section.append(line)
    return first, day


def loader_rank(rel):
    # The longest folder that holds the file decides its place.
    best = (len(LOADER_ORDER), "")
    for rank, folder in enumerate(LOADER_ORDER):
        if rel.startswith(folder + "/") and len(folder) > len(best[1]):
            best = (rank, folder)
    return best[0], rel


def convert(source, target):
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_suffix(".part")
    subprocess.run(
        ["cwebp", "-quiet", "-q", WEBP_QUALITY, "-alpha_q", "100", "-exact", "-metadata", "none",
         str(source), "-o", str(partial)],
        check=True,
    )
    partial.replace(target)


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    packager, assets, first_list, work, page = (Path(a) for a in sys.argv[1:6])
    jobs = int(sys.argv[6]) if len(sys.argv) == 7 else os.cpu_count() or 2
    files = sorted(
        p.relative_to(assets).as_posix()
        for p in assets.rglob("*")
        if p.is_file() and p.suffix != ".md"
    )
    known = set(files)
    first_names, day_names = read_lists(first_list)
    for name in first_names + day_names:
        if name not in known:
            print(f"content-packs: {first_list} names {name}, which is not in {assets}; skipped")
    first = [f for f in files if Path(f).suffix not in MEDIA] + [
        f for f in first_names if f in known and Path(f).suffix in MEDIA
    ]
    taken = set(first)
    later = []
    for name in [f for f in day_names if f in known] + sorted(files, key=loader_rank):
        if name not in taken:
            taken.add(name)
            later.append(name)

    # Each picture converted once, on every core.
    converted = work / ("webp-q" + WEBP_QUALITY)
    pictures = [f for f in files if f.endswith(".png")]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(lambda f: convert(assets / f, converted / web_name(f)), pictures))

    def source(rel):
        return converted / web_name(rel) if rel.endswith(".png") else assets / rel

    staged = work / "first"
    shutil.rmtree(staged, ignore_errors=True)
    for rel in first:
        target = staged / web_name(rel)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source(rel), target)

    page.mkdir(parents=True, exist_ok=True)
    # The packager's reminder of -sFORCE_FILESYSTEM (which the game's link has) is left unsaid.
    packed = subprocess.run(
        [sys.executable, str(packager), str(page / "content-first.data"), "--preload",
         f"{staged}@/content", f"--js-output={page / 'content-first.js'}"],
        capture_output=True, text=True,
    )
    if packed.returncode != 0:
        sys.exit(f"content-packs: the file packager failed:\n{packed.stdout}{packed.stderr}")
    listing = []
    partial = page / "content-later.data.part"
    with open(partial, "wb") as out:
        for rel in later:
            data = source(rel).read_bytes()
            out.write(data)
            listing.append({"path": web_name(rel), "size": len(data)})
    partial.replace(page / "content-later.data")
    (page / "content-later.json").write_text(json.dumps(listing, indent=0) + "\n", encoding="utf-8")
    first_bytes = sum((staged / web_name(rel)).stat().st_size for rel in first)
    later_bytes = sum(item["size"] for item in listing)
    print(
        f"content-packs: first screen {len(first)} files, {first_bytes / 1e6:.2f} MB; "
        f"later {len(later)} files, {later_bytes / 1e6:.2f} MB"
    )


if __name__ == "__main__":
    main()
