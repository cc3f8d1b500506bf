"""Decorates the shop in the real window under Xvfb, clicking with xdotool, and keeps screenshots of
the decoration shop, the customization window and the shop before and after in docs/screenshots/.
The player starts from a save with 1000 coins.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/scenery.py BUILD/kotori-bento
"""
import json
import os
import sys
import tempfile

from window import GameWindow

GAME = sys.argv[1]
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
# The categories in the order of their tabs, with their record folders.
CATEGORIES = (("Bento", "Bento"), ("CashRegister", "Cashregister"), ("Counter", "Counter"), ("CupHolder", "CupHolder"),
              ("Curtains", "Curtain"), ("Decoration", "Decoration"), ("Hashi", "Hashi"), ("Napkin", "Napkin"),
              ("Retail", "Retail"), ("TableCloth", "TableCloth"), ("Window", "Window"),
              ("WindowDecoration", "WindowDeco"), ("WorldBackground", "WorldBackground"))
# What the player buys and shows: category and record.
CHANGES = (("Bento", "WoodenBento"), ("Window", "RoundWindow"), ("Curtains", "BlueCurtains"),
           ("Counter", "BambooCounter"), ("TableCloth", "GinghamCloth"))

# Canvas positions of the controls (the scene's layout, tools/scenes/game/scenery.py).
ENGLISH, LANGUAGE_OK, NEWS_CLOSE = (360, 450), (360, 956), (360, 1096)
SCENERY_BUTTON = (672, 330)
SHOP, CUSTOMIZE_OK = (230, 1080), (490, 1080)
SHOP_OK, CONFIRM = (360, 1174), (220, 910)


def tab(category, top):
    """A category tab: seven in the first row, six in the second, 84 apart; `top` is the first row's y."""
    i = [c for c, _ in CATEGORIES].index(category)
    row, col = divmod(i, 7)
    count = 7 if row == 0 else len(CATEGORIES) - 7
    return 360 + (col - (count - 1) / 2) * 84, top + row * 86


def records(category):
    folder = dict(CATEGORIES)[category]
    path = os.path.join(ASSETS, "records", "Scenary", folder)
    return sorted(f[:-5] for f in os.listdir(path) if f.endswith(".json"))


def buy_button(category, record):
    """The buy control of a record's tile: two by two, in file-name order."""
    row, col = divmod(records(category).index(record), 2)
    return 360 + (col - 0.5) * 290, 715 + row * 330


def choice(category, record):
    """A selection button: the unlocked records of the category in one row, 150 apart."""
    unlocked = [r for r in records(category) if r == record or is_default(category, r)]
    i, n = unlocked.index(record), len(unlocked)
    return 360 + (i - (n - 1) / 2) * 150, 620


def is_default(category, record):
    path = os.path.join(ASSETS, "records", "Scenary", dict(CATEGORIES)[category], record + ".json")
    return json.load(open(path))["isUnlocked"]


def main():
    data = tempfile.mkdtemp()
    os.makedirs(os.path.join(data, "SaveGame"))
    save = {"playerMoney": 1000, "playerXP": 100, "playerLevel": 1, "selectedAdmin": "Amiru(Clone)",
            "selectedAdminOutfit": 0, "selectFoodMenu": "Japanese", "itemsUnlocked": [], "galleryPicturesUnlocked": [],
            "administratorsUnlocked": [], "administratorsOutfitsUnlocked": [], "scenaryCustomizationUnlocked": [],
            "scenaryCustomizationSelectedObjects": []}
    with open(os.path.join(data, "SaveGame", "savegame.save"), "w") as f:
        json.dump(save, f, indent=2)
    with GameWindow(GAME, "--no-tutorials", "--seed", "1", data=data) as w:
        click = lambda point, pause=0.6: w.click(point, pause)
        click(ENGLISH, 2.6)
        click(LANGUAGE_OK, 1)
        click(NEWS_CLOSE, 1)
        w.shot("scenery-shop-before.png")
        click(SCENERY_BUTTON)
        click(SHOP)
        w.shot("scenery-purchase.png")  # the bento page: SOLD, ADs, Level and a price
        for category, record in CHANGES:
            click(tab(category, 220), 0.3)
            click(buy_button(category, record))
            click(CONFIRM)
        click(SHOP_OK)
        for category, record in CHANGES:
            click(tab(category, 310), 0.3)
            if category == "Window":
                w.shot("scenery-customization.png")
            click(choice(category, record), 0.3)
        click(CUSTOMIZE_OK, 1)
        w.shot("scenery-shop-after.png")


if __name__ == "__main__":
    main()
