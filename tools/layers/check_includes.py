#!/usr/bin/env python3
"""Checks the include rule between the source folders: a folder includes itself and the folders
below it in LAYERS, never one above; only platform/ includes SDL. Prints every include that
breaks the rule and exits 1 when there is one.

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
    "services",
    "effects",
    "core",
    "progression",
    "rewards",
    "orders",
    "administrators",
    "gallery",
    "persistence",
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
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def allowed(folder):
    if folder in EXTRA_RULES:
        return EXTRA_RULES[folder]
    return set(LAYERS[: LAYERS.index(folder) + 1]) - {"platform"} | (
        {"platform"} if folder == "app" else set()
    )


def breaches(root):
    for folder in LAYERS:
        ok = allowed(folder)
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
                if "/" in target and top in LAYERS and top not in ok:
                    yield f"{where}: {folder}/ includes {target}, from a folder above it"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    found = list(breaches(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} includes break the layering (see docs/architecture.md)")
        return 1
    print("ok: every folder includes only itself and the folders below it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
