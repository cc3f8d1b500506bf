#!/bin/sh
# A player with 500 coins buys the checked napkin in the decoration shop, shows it on the counter,
# and plays on after a restart with the same data folder: the napkin is still on the counter and
# the shop's tag still reads SOLD.
# usage: scenery_restart.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/SaveGame"
cat > "$work/data/SaveGame/savegame.save" <<'SAVE'
{
  "playerMoney": 500,
  "playerXP": 100,
  "playerLevel": 1,
  "selectedAdmin": "Amiru(Clone)",
  "selectedAdminOutfit": 0,
  "selectFoodMenu": "Japanese",
  "itemsUnlocked": [],
  "galleryPicturesUnlocked": [],
  "administratorsUnlocked": [],
  "administratorsOutfitsUnlocked": [],
  "scenaryCustomizationUnlocked": [],
  "scenaryCustomizationSelectedObjects": []
}
SAVE
# Opens the decoration shop on its napkin page.
napkins='tap Canvas/SideMenu/Scenery
wait 0.6
tap Canvas/CustomizationWindow/Panel/Shop
wait 0.6
tap Canvas/SceneryShopWindow/Panel/Tabs/Napkin
wait 0.2'
"$game" --headless --no-tutorials --data-dir "$work/data" --seed 2 --script - > "$work/first.txt" <<SCRIPT
wait 6
tap Canvas/LanguageWindow/Panel/English
wait 2.2
tap Canvas/LanguageWindow/Panel/Close
wait 1
tap Canvas/NewsWindow/Panel/Close
wait 1
$napkins
tap Canvas/SceneryShopWindow/Panel/Pages/Napkin/CheckNapkin/Buy
wait 0.5
tap Canvas/PurchaseWindow/Panel/Yes
wait 0.5
state
tap Canvas/SceneryShopWindow/Panel/Close
wait 0.6
tap Canvas/CustomizationWindow/Panel/Tabs/Napkin
wait 0.2
tap Canvas/CustomizationWindow/Panel/Choices/CheckNapkin(Clone)
wait 0.2
tap Canvas/CustomizationWindow/Panel/Close
wait 6
state
SCRIPT
"$game" --headless --no-tutorials --data-dir "$work/data" --seed 2 --script - > "$work/second.txt" <<SCRIPT
wait 6
state
tap Canvas/NewsWindow/Panel/Close
wait 1
$napkins
state
SCRIPT
python3 - "$work/first.txt" "$work/second.txt" <<'CHECK'
import json, sys
first = [json.loads(l) for l in open(sys.argv[1])]
second = [json.loads(l) for l in open(sys.argv[2])]
bought, chosen = first
restarted, shop = second
problems = []
if bought["money"] != 450 or "CheckNapkin(Clone)" not in bought["scenery"]["unlocked"]:
    problems.append(f"buying takes 50 coins and unlocks the napkin: {bought['money']} {bought['scenery']}")
if bought["scenery"]["tags"].get("CheckNapkin") != "SOLD":
    problems.append(f"the tag turns to SOLD at once: {bought['scenery']['tags']}")
if chosen["scenery"]["slots"]["Napkin"] != "CheckNapkin(Clone)" or chosen["scenery"]["window"] is not None:
    problems.append(f"the napkin shows on the counter once chosen: {chosen['scenery']}")
if restarted["money"] != 450 or restarted["scenery"]["slots"]["Napkin"] != "CheckNapkin(Clone)":
    problems.append(f"after the restart the napkin is still shown: {restarted['money']} {restarted['scenery']}")
tags = shop["scenery"]["tags"]
if shop["scenery"]["page"] != "Napkin" or tags.get("CheckNapkin") != "SOLD" or tags.get("DotNapkin") != "90":
    problems.append(f"the shop's napkin page reads SOLD for it and prices the rest: {shop['scenery']}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok:", restarted["scenery"]["slots"]["Napkin"], tags)
CHECK
