#!/bin/sh
# The staff window's first opening after the first day: the host shows the roster, one
# administrator's details, then the gallery; the window cannot be closed before the gallery was
# opened. Once done, opening the window shows nothing and every control works at once.
# usage: tutorial_admin_window.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo '{"CurrentLanguage": "English", "tutorial": 1, "dontShowNewsScreenAgain": 1}' > "$work/data/preferences.json"
PYTHONPATH="$(dirname "$0")" python3 - "$game" "$work/data" <<'CHECK'
import sys
from kb_drive import Game

problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


BOX = "tap Canvas/Tutorial/DialogueBox"
PANEL = "Canvas/AdminWindow/Panel"
game = Game(sys.argv[1], sys.argv[2])
s = game.state("wait 6")
check(not s["tutorial"]["dialogueShown"] and s["tutorial"]["adminWindow"] == "ShowAdmin",
      f"after the first day nothing shows until the window opens: {s['tutorial']}")
s = game.state("tap Canvas/SideMenu/Administrators", "wait 1")
t = s["tutorial"]
check(t["dialogueShown"] and t["dialogue"][0].startswith("Welcome to the admin window"), f"the window is introduced: {t}")
game.run(BOX, BOX)
check(game.expect_refused(f"tap {PANEL}/Close", "not interactable"), "the window cannot be closed")
check(game.expect_refused(f"tap {PANEL}/Memories", "not interactable"), "the gallery waits for its turn")
s = game.state(f"tap {PANEL}/Rensu", "wait 0.5")
t = s["tutorial"]
check(t["adminWindow"] == "HowToUnlockAdmin" and t["dialogue"][0].startswith("Here you can see what it takes"),
      f"opening an administrator's details explains unlocking: {t}")
s = game.state(BOX, BOX, f"tap {PANEL}/Details/Back", "wait 0.5")
t = s["tutorial"]
check(t["adminWindow"] == "SelectGallery" and t["dialogue"][0].startswith("Now please tap the 'Memories'"),
      f"closing the details asks for the gallery: {t}")
game.run(BOX)
check(game.expect_refused(f"tap {PANEL}/Close", "not interactable"), "the window still cannot be closed")
s = game.state(f"tap {PANEL}/Memories", "wait 1")
t = s["tutorial"]
check(t["adminWindow"] == "ShowGallery" and "tutorialAdminWindow" in t["stored"] and t["dialogueShown"]
      and t["dialogue"][0].startswith("Here you can see which pictures"), f"the gallery ends the tutorial: {t}")
s = game.state(BOX, BOX, "tap Canvas/GalleryWindow/Panel/Close", "wait 1", f"tap {PANEL}/Close", "wait 1",
               "tap Canvas/SideMenu/Administrators", "wait 1")
check(not s["tutorial"]["dialogueShown"], "a second opening shows nothing")
check(game.finish() == [e for e in game.errors if "not interactable" in e] and len(game.errors) == 3,
      f"every other tap worked: {game.errors}")

game = Game(sys.argv[1], sys.argv[2])
s = game.state("wait 6", "tap Canvas/SideMenu/Administrators", "wait 1", f"tap {PANEL}/Close", "wait 1")
check(not s["tutorial"]["dialogueShown"] and game.finish() == [],
      f"with its flag stored the window shows nothing and closes at once: {game.errors}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok: the staff window teaches itself once")
CHECK
