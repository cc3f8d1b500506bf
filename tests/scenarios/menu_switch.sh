#!/bin/sh
# The food menus of the gallery window. At level 20 with no Korean dish the Korean menu cannot be
# chosen: its button offers the first dish and says why; a save that names the Korean menu without
# a dish opens on the Japanese one, and its day's orders can be filled. Once the dish is bought the
# menu is served, and a save that names it with its dish opens on it again. At level 75 the menu still to come keeps saying so after every menu change, and
# every other menu's button works.
# usage: menu_switch.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save() {  # DATA XP MONEY MENU ITEMS
    mkdir -p "$1/SaveGame"
    echo '{"CurrentLanguage": "English", "tutorial": 1, "tutorialAdminWindow": 1, "tutorialPurchaseWindow": 1,
"tutorialCustomizeWindow": 1, "dontShowNewsScreenAgain": 1}' > "$1/preferences.json"
    cat > "$1/SaveGame/savegame.save" <<SAVE
{"playerMoney": $3, "playerXP": $2, "playerLevel": 1, "selectedAdmin": "Amiru(Clone)", "selectedAdminOutfit": 0,
 "selectFoodMenu": "$4", "itemsUnlocked": [$5], "galleryPicturesUnlocked": [], "administratorsUnlocked": [],
 "administratorsOutfitsUnlocked": [], "scenaryCustomizationUnlocked": [], "scenaryCustomizationSelectedObjects": []}
SAVE
}
save "$work/twenty" 5300 540 Korean ''
save "$work/seventyfive" 45000 0 Japanese '"Bibimbap,True"'
save "$work/served" 5300 0 Korean '"Bibimbap,True"'
PYTHONPATH="$(dirname "$0")" python3 - "$game" "$work" <<'CHECK'
import sys
from kb_drive import Game

MENUS = "Canvas/GalleryWindow/Panel/Menus"
OPEN = ("tap Canvas/SideMenu/Gallery", "wait 1", "tap Canvas/GalleryWindow/Panel/MenusTab", "wait 0.5")
CLOSE = ("tap Canvas/GalleryWindow/Panel/Close", "wait 1")
problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


game = Game(sys.argv[1], sys.argv[2] + "/twenty", "--no-tutorials", "--seed", "4")
s = game.state("wait 6")
check(s["level"] == 20, f"the save is at level 20: {s['level']}")
check(s["menu"] == "Japanese", f"a saved menu without a dish is not served: {s['menu']}")
s = game.state(*OPEN)
korean = s["menuButtons"]["Korean"]
check(korean == {"label": "Buy Bibimbap", "interactable": True, "note": "Buy its first dish to serve it"},
      f"the Korean button offers its first dish and says why: {korean}")
s = game.state(f"tap {MENUS}/Korean/Choose", "wait 0.5")
check(s["menu"] == "Japanese" and s["windows"]["purchase"], f"the tap asks to buy, not to switch: {s['menu']}")
s = game.state("tap Canvas/PurchaseWindow/Panel/No", "wait 1")
check(s["menu"] == "Japanese" and "Bibimbap" not in s["unlockedItems"], "saying no changes nothing")
s = game.state(*CLOSE, "tap Canvas/SignHolder/Sign", "wait 1", "tap Canvas/StartDayWindow/Panel/Go", "wait 1")
check(s["gameState"] == "PREPARING" and any(s["order"]["items"]),
      f"the day's order holds items: {s['gameState']} {s['order']['items']}")
s = game.state("press F3", "wait 30")
while s["gameState"] not in ("END", "STOPPED"):
    s = game.state("wait 5")
s = game.state("tap Canvas/EndDayScreen/Panel/Nice", "wait 3", *OPEN, f"tap {MENUS}/Korean/Choose", "wait 0.5",
               "tap Canvas/PurchaseWindow/Panel/Yes", "wait 1")
check("Bibimbap" in s["unlockedItems"] and s["menu"] == "Korean",
      f"buying the dish serves its menu: {s['menu']} {s['money']}")
check(s["menuButtons"]["Korean"]["note"] is None, f"no more reason shown: {s['menuButtons']['Korean']}")
s = game.state(*CLOSE, "tap Canvas/SignHolder/Sign", "wait 1", "tap Canvas/StartDayWindow/Panel/Go", "wait 1")
check(s["gameState"] == "PREPARING" and "Bibimbap" in s["order"]["items"],
      f"the Korean order holds its dish: {s['order']['items']}")
game.finish()

game = Game(sys.argv[1], sys.argv[2] + "/served", "--no-tutorials", "--seed", "4")
s = game.state("wait 6")
check(s["menu"] == "Korean", f"a saved menu with its dish opens again: {s['menu']}")
game.finish()

game = Game(sys.argv[1], sys.argv[2] + "/seventyfive", "--no-tutorials", "--seed", "4")
s = game.state("wait 6", *OPEN)
check(s["level"] >= 75, f"the save is at level 75 or above: {s['level']}")
soon = {"label": "Coming soon!", "interactable": False, "note": None}
for step in ("Korean", "Japanese", "Korean"):
    s = game.state(f"tap {MENUS}/{step}/Choose", "wait 0.5")
    buttons = s["menuButtons"]
    other = "Japanese" if step == "Korean" else "Korean"
    check(s["menu"] == step, f"the {step} button switches: {s['menu']}")
    check(buttons["Chinese"] == soon, f"after choosing {step} the Chinese button reads: {buttons['Chinese']}")
    check(buttons[step]["label"] == "Active" and not buttons[step]["interactable"],
          f"the chosen menu's button rests: {buttons[step]}")
    check(buttons[other]["label"] == "Activate" and buttons[other]["interactable"],
          f"the other menu's button invites a tap: {buttons[other]}")
check(game.expect_refused(f"tap {MENUS}/Chinese/Choose", "not interactable"), "the Chinese button takes no tap")
game.finish()
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok: a menu without a dish offers it and says why; at level 75 every menu button reads right")
CHECK
