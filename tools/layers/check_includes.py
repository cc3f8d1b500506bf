#!/usr/bin/env python3
"""Checks the include rule between the source folders: a folder includes itself and the folders
below it in LAYERS, never one above; a game folder includes only what its README.md's "May use"
sentence lists (folders as `core/`, single headers as `rewards/WatchAdsScreen.h`), and that list
names only folders below it; only platform/ includes SDL. Prints every breach and exits 1 when
there is one.

usage: check_includes.py [SOURCE_ROOT]
"""
import re
import sys
from pathlib import Path

# From the ground up. A game subsystem builds only on those before it; app/ wires them all.
LAYERS = [
    "engine",
    "records",
    "i18n",
    "effects",
    "bento",
    "services",
    "core",
    "persistence",
    "progression",
    "rewards",
    "orders",
    "administrators",
    "gallery",
    "scenery",
    "miniroom",
    "relaxed",
    "tutorial",
    "ui",
    "platform",
    "app",
]
# platform/ sits beside the game, on the engine alone.
EXTRA_RULES = {"platform": {"engine", "platform"}}
# The engine stands under everything and app/ wires everything: neither keeps a list.
UNLISTED = {"engine", "platform", "app"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
MAY_USE = re.compile(r"May use\b(.*?)(?:\.\s|\.$|$)", re.S)
ENTRY = re.compile(r"`(\w+/(?:\w+\.h)?)`")


def allowed(folder):
    if folder in EXTRA_RULES:
        return EXTRA_RULES[folder]
    return set(LAYERS[: LAYERS.index(folder) + 1]) - {"platform"} | (
        {"platform"} if folder == "app" else set()
    )


def listed_uses(root, folder):
    """The entries of the folder's "May use" sentence, or None when its README has none."""
    readme = root / folder / "README.md"
    text = readme.read_text(encoding="utf-8") if readme.exists() else ""
    match = MAY_USE.search(" ".join(text.split()))
    return set(ENTRY.findall(match.group(1))) if match else None


def list_breaches(root, folder, uses):
    if uses is None:
        yield f"{folder}/README.md: no \"May use\" sentence listing the folders it includes"
        return
    below = allowed(folder)
    for entry in sorted(uses):
        if entry.split("/")[0] not in below or entry.split("/")[0] == folder:
            yield f"{folder}/README.md: may use {entry}, which is not below {folder}/"


def include_listed(target, folder, uses):
    top = target.split("/")[0]
    return top == folder or f"{top}/" in uses or target in uses


def breaches(root):
    for folder in LAYERS:
        ok = allowed(folder)
        uses = None
        if folder not in UNLISTED and (root / folder).is_dir():
            uses = listed_uses(root, folder)
            yield from list_breaches(root, folder, uses)
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                where = f"{path.relative_to(root)}:{number}"
                if target.startswith("SDL") and folder != "platform":
                    yield f"{where}: includes {target}; only platform/ includes SDL"
                top = target.split("/")[0]
                if "/" not in target or top not in LAYERS:
                    continue
                if top not in ok:
                    yield f"{where}: {folder}/ includes {target}, from a folder above it"
                elif uses is not None and not include_listed(target, folder, uses):
                    yield f"{where}: {folder}/ includes {target}, not in its README's May use"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    found = list(breaches(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} breaches of the layering (see docs/architecture.md)")
        return 1
    print("ok: every folder includes only itself, the folders below it and what its README lists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
