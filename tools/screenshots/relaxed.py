"""Takes the relaxed bento screenshots in the real window under Xvfb, clicking with xdotool: the
relaxed window with three finished, decorated bentos, and a fourth being made with the napkins of
the decoration picker open. The player has every food and a few decorations already.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/relaxed.py BUILD/kotori-bento
"""
import glob
import json
import os
import sys
import tempfile

from window import GameWindow

GAME = sys.argv[1]
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# Canvas positions of the controls.
ENGLISH, LANGUAGE_OK, NEWS_CLOSE = (360, 450), (360, 956), (360, 1096)
RELAXED, DONE, NEXT_PAGE = (672, 412), (360, 874), (705, 1165)
TABS = {"Bento": (216, 610), "Napkin": (312, 610), "Hashi": (408, 610), "CupHolder": (504, 610)}
FOOD = [(187, 1120), (360, 1120), (533, 1120), (187, 1240), (360, 1240), (533, 1240)]
DECORATIONS = ("SakuraBento", "WoodenBento", "SakuraNapkin", "DotNapkin", "RedHashi", "SakuraHashi",
               "PastelCupHolder", "StrawJar")


def slot(i):
    row, col = divmod(i - 1, 3)
    return 136 + col * 224, 275 + row * 178


def choice(k, count):
    return round(360 + (k - (count - 1) / 2) * 150), 705


def prepared_data():
    data = tempfile.mkdtemp()
    os.makedirs(os.path.join(data, "SaveGame"))
    foods = sorted({json.load(open(f))["itemName"] for f in glob.glob(os.path.join(ASSETS, "records", "Food", "**", "*.json"),
                                                                   recursive=True)})
    save = {"playerMoney": 500, "playerXP": 100, "playerLevel": 1, "selectedAdmin": "Amiru(Clone)",
            "selectedAdminOutfit": 0, "selectFoodMenu": "Japanese", "itemsUnlocked": [f"{f},True" for f in foods],
            "galleryPicturesUnlocked": [], "administratorsUnlocked": [], "administratorsOutfitsUnlocked": [],
            "scenaryCustomizationUnlocked": [f"{d}(Clone),True" for d in DECORATIONS],
            "scenaryCustomizationSelectedObjects": []}
    with open(os.path.join(data, "SaveGame", "savegame.save"), "w") as f:
        json.dump(save, f, indent=2)
    return data


def make(w, number, foods, decorations, done=True):
    """Fills a slot's bento: (page, place) foods, then (tab, choice) decorations of three offered."""
    w.click(slot(number), 0.8)
    page = 0
    for want, place in foods:
        while page != want:
            w.click(NEXT_PAGE, 0.4)
            page = (page + 1) % 4
        w.click(FOOD[place], 0.3)
    for tab, k in decorations:
        w.click(TABS[tab], 0.4)
        w.click(choice(k, 3), 0.4)
    if done:
        w.click(DONE, 0.8)


def main():
    with GameWindow(GAME, "--no-tutorials", "--seed", "1", data=prepared_data()) as w:
        w.click(ENGLISH, 2.6)
        w.click(LANGUAGE_OK, 1)
        w.click(NEWS_CLOSE, 1)
        w.click(RELAXED, 1.5)
        make(w, 1, [(0, 2), (0, 3), (1, 0), (2, 1), (3, 2)], [("Bento", 1), ("Napkin", 1), ("Hashi", 2)])
        make(w, 2, [(0, 3), (1, 1), (1, 2), (2, 0), (2, 4), (3, 0)], [("Bento", 2), ("CupHolder", 1)])
        make(w, 5, [(0, 0), (1, 3), (2, 2), (3, 4)], [("Napkin", 2), ("Hashi", 1), ("CupHolder", 2)])
        w.shot("relaxed-collection.png")
        make(w, 4, [(0, 1), (0, 4), (1, 5), (2, 3)], [("Bento", 2), ("Napkin", 1)], done=False)
        w.click(TABS["Napkin"], 0.8)
        w.shot("relaxed-making.png")


if __name__ == "__main__":
    main()
