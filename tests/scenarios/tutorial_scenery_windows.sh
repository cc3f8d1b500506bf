#!/bin/sh
# The customization window and the decoration shop teach themselves at their first openings: the
# customization tutorial is done at once; the shop gives its gift of exactly 150 coins once and
# cannot be closed until a decoration is bought or earned through a break. The shipped catalogue
# always lets the gift buy one. A restart before the first purchase gives no second gift and
# leaves the shop free to close.
# usage: tutorial_scenery_windows.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$(cd "$(dirname "$0")/../.." && pwd)"
for run in buy break restart; do
    mkdir -p "$work/$run"
    echo '{"CurrentLanguage": "English", "tutorial": 1, "dontShowNewsScreenAgain": 1}' > "$work/$run/preferences.json"
done
PYTHONPATH="$(dirname "$0"):$root/tools/scenes" python3 - "$game" "$work" <<'CHECK'
import sys
from kb_drive import Game
from game.scenery import SCENERY, scenery_records

problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


game_path, work = sys.argv[1], sys.argv[2]
BOX = "tap Canvas/Tutorial/DialogueBox"
SHOP = "Canvas/SceneryShopWindow/Panel"
category, folder, _ = SCENERY[0]
records = scenery_records(folder)
# What the gift buys at the first level, before any other coin: a record for sale by coins alone.
affordable = [(r["price"], name) for name, r in records
              if not r["isUnlocked"] and not r["isADsLocked"] and (not r["isLevelLocked"] or r["levelToUnlock"] <= 1)
              and r["price"] <= 150]
every = [(r["price"], name) for _, f, _ in SCENERY for name, r in scenery_records(f)
         if not r["isUnlocked"] and not r["isADsLocked"] and (not r["isLevelLocked"] or r["levelToUnlock"] <= 1)]
check(every and min(every)[0] <= 150 and affordable, f"the gift buys a decoration of the shipped catalogue: {sorted(every)[:3]}")
ad_locked = next(name for name, r in records if r["isADsLocked"] and not r["isUnlocked"])


def open_shop(game):
    s = game.state("wait 6", "tap Canvas/SideMenu/Scenery", "wait 1")
    return s, game.state(BOX, BOX, BOX, "tap Canvas/CustomizationWindow/Panel/Shop", "wait 1")


# A purchase with the gift ends the shop tutorial.
game = Game(game_path, f"{work}/buy")
opened, s = open_shop(game)
t = opened["tutorial"]
check(t["dialogueShown"] and "tutorialCustomizeWindow" in t["stored"], f"the customization tutorial is done at its first opening: {t}")
t = s["tutorial"]
check(s["money"] == opened["money"] + 150 and t["purchaseWindow"] == "HowToPurchase" and t["dialogueShown"],
      f"the first shop opening gives exactly 150: {opened['money']} -> {s['money']}, {t}")
game.run(BOX, BOX, BOX)
check(game.expect_refused(f"tap {SHOP}/Close", "not interactable"), "the shop cannot be closed before a purchase")
price, name = min(affordable)
s = game.state(f"tap {SHOP}/Pages/{category}/{name}/Buy", "wait 1", "tap Canvas/PurchaseWindow/Panel/Yes", "wait 1")
t = s["tutorial"]
check(t["purchaseWindow"] == "OnItemPurchased" and "tutorialPurchaseWindow" in t["stored"] and s["money"] == 150 - price
      and t["dialogue"][0].startswith("What a nice choice"), f"buying {name} ends the tutorial: {s['money']} {t}")
s = game.state(BOX, BOX, f"tap {SHOP}/Close", "wait 1", "tap Canvas/CustomizationWindow/Panel/Shop", "wait 1")
check(not s["tutorial"]["dialogueShown"] and s["money"] == 150 - price, "a second opening shows nothing and gives nothing")
check(len(game.finish()) == 1, f"every other tap worked: {game.errors}")

# A decoration earned through the sponsor break ends it as well.
game = Game(game_path, f"{work}/break")
_, s = open_shop(game)
s = game.state(BOX, BOX, BOX, f"tap {SHOP}/Pages/{category}/{ad_locked}/Buy", "wait 1", "tap Canvas/WatchAdsWindow/Panel/Yes",
               "wait 7")
t = s["tutorial"]
check(t["purchaseWindow"] == "OnItemPurchased" and "tutorialPurchaseWindow" in t["stored"] and s["money"] == 150,
      f"the break ends the tutorial and keeps the gift: {s['money']} {t}")
check(game.finish() == [], f"every tap of the break worked: {game.errors}")

# Quitting before buying: the next start explains the shop again, without a second gift, and lets it close.
game = Game(game_path, f"{work}/restart")
_, s = open_shop(game)
game.run("wait 6")  # an autosave keeps the gift
game.finish()
game = Game(game_path, f"{work}/restart")
s = game.state("wait 6", "tap Canvas/SideMenu/Scenery", "wait 1", "tap Canvas/CustomizationWindow/Panel/Shop", "wait 1")
t = s["tutorial"]
check(s["money"] == 150 and t["dialogueShown"] and t["purchaseWindow"] == "HowToPurchase",
      f"after a restart the shop is explained again without a second gift: {s['money']} {t}")
s = game.state(BOX, BOX, BOX, f"tap {SHOP}/Close", "wait 1")
check(game.finish() == [] and "tutorialPurchaseWindow" not in s["tutorial"]["stored"], f"and may be closed: {game.errors}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok: the customization window and the shop teach themselves once; the gift comes once")
CHECK
