#!/bin/sh
# A casual player at level 20 reaches the Korean menu as a person would: the menu has no dish
# yet, so its button sells Bibimbap (540 coins), and buying it serves the menu, whose first page
# shows Bibimbap at once (600 coins buy nothing else to page with). A wallet that
# does not reach the price keeps the Japanese menu and goes on playing its days. Between days both
# keep bentos of the food at hand in the relaxed window's slots, for sale at a day's end.
# usage: bot_menu.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save() {  # DATA MONEY
    mkdir -p "$1/SaveGame"
    echo '{"CurrentLanguage": "English", "tutorial": 1, "tutorialAdminWindow": 1, "tutorialPurchaseWindow": 1,
"tutorialCustomizeWindow": 1, "dontShowNewsScreenAgain": 1}' > "$1/preferences.json"
    cat > "$1/SaveGame/savegame.save" <<SAVE
{"playerMoney": $2, "playerXP": 5300, "playerLevel": 1, "selectedAdmin": "Amiru(Clone)", "selectedAdminOutfit": 0,
 "selectFoodMenu": "Japanese", "itemsUnlocked": [], "galleryPicturesUnlocked": [], "administratorsUnlocked": [],
 "administratorsOutfitsUnlocked": [], "scenaryCustomizationUnlocked": [], "scenaryCustomizationSelectedObjects": []}
SAVE
}
save "$work/rich" 600
save "$work/poor" 20
for wallet in rich poor; do
    "$game" --headless --bot --days 3 --seed 5 --profile casual --data-dir "$work/$wallet" \
        > "$work/$wallet.jsonl"
done
python3 - "$work" <<'CHECK'
import json, os, sys
work = sys.argv[1]
def days(name):
    return [json.loads(l) for l in open(os.path.join(work, name + ".jsonl"))][:-1]
rich, poor = days("rich"), days("poor")
problems = []
if len(rich) != 3 or len(poor) != 3:
    problems.append(f"both players finish their three days: {len(rich)} {len(poor)}")
korean = [d for d in rich if d["menu"] == "Korean"]
if not korean:
    problems.append(f"the rich player serves the Korean menu: {[d['menu'] for d in rich]}")
elif "Bibimbap" not in korean[0]["unlocked"]["foods"]:
    problems.append(f"the Korean menu comes with its first dish bought: {korean[0]['unlocked']}")
elif korean[0]["completed"] < 1:
    problems.append(f"Korean orders are filled: {korean[0]}")
if rich and rich[0]["menu"] != "Japanese":
    problems.append("the first day, before any shopping, is Japanese")
if any(d["menu"] != "Japanese" or "Bibimbap" in d["unlocked"]["foods"] for d in poor):
    problems.append(f"a wallet short of the price keeps the Japanese menu: {poor}")
if sum(d["completed"] for d in poor) < 3:
    problems.append(f"the poor player goes on filling orders: {poor}")
start = {"Gohan", "Onigiri", "Karaage", "Narutomaki", "Carrot", "Cucumber", "Matcha", "Milk"}
for name, played in (("rich", rich), ("poor", poor)):
    kept = json.load(open(os.path.join(work, name, "SaveGame", "RelaxedBentos.save")))["bentoSlots"]
    foods = {f["itemName"] for slot in kept for f in slot["foodsInBento"]}
    if not foods:
        problems.append(f"the {name} player keeps a relaxed bento: {kept}")
    elif played and not foods <= start | set(played[-1]["unlocked"]["foods"]):
        problems.append(f"the {name} player's relaxed bentos hold only food it has: {foods}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
day = rich.index(korean[0]) + 1
print(f"ok: Korean from day {day} with {korean[0]['money']} coins left; the short wallet stays Japanese")
CHECK
