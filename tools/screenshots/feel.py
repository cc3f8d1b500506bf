"""Shows in the real window under Xvfb what makes the shop easy to follow: a full order of seven
items ticked off as it is filled with a wrong item marked, the food menus of a level 20 and a
level 75 player, the host's lines that let their tap through, the video offer naming its coins
and what the coins bring, "Sorry!" with its figures, the shop in a wider window, the loading
cover's bar and the shop in Spanish. Pictures go to docs/screenshots/feel-*.png, or small-feel-*
at a window size other than 720x1280.

usage: xvfb-run -a -s "-screen 0 1200x1400x24" python3 tools/screenshots/feel.py BUILD/kotori-bento [720x1280 [SCENE...]]
"""
import json
import os
import subprocess
import sys
import tempfile
import time

from walkthrough import button_position
from window import OUT, GameWindow

GAME = sys.argv[1]
SIZE = sys.argv[2] if len(sys.argv) > 2 else "720x1280"
PREFIX = "feel-" if SIZE == "720x1280" else "small-feel-"
PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
SEVEN_SEED = "3"  # its first order holds seven items
SETTLE = float(os.environ.get("KB_SETTLE", "2"))  # extra seconds before the first click

SIGN, GO, NEXT_PAGE, TUTORIAL_BOX = (555, 204), (360, 910), (704, 1165), (360, 830)
GALLERY, MENUS_TAB = (80, 460), (500, 260)
MENU_BUTTONS = {"Japanese": (540, 590), "Korean": (540, 760), "Chinese": (540, 930)}
COINS, VIDEO_YES, VIDEO_NO = (604, 104), (220, 850), (500, 850)
SENBEI, PURCHASE_YES = (534, 1216), (220, 910)
PLAYED = {"tutorial": 1, "tutorialAdminWindow": 1, "tutorialPurchaseWindow": 1, "tutorialCustomizeWindow": 1,
          "dontShowNewsScreenAgain": 1}


def data_folder(preferences, xp=None, money=0, items=()):
    """A data folder with these preferences and, with `xp`, a save of that experience."""
    data = tempfile.mkdtemp()
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump(preferences, f)
    if xp is not None:
        os.makedirs(os.path.join(data, "SaveGame"))
        save = {"playerMoney": money, "playerXP": xp, "playerLevel": 1, "selectedAdmin": "Amiru(Clone)",
                "selectedAdminOutfit": 0, "selectFoodMenu": "Japanese", "itemsUnlocked": [f"{i},True" for i in items],
                "galleryPicturesUnlocked": [], "administratorsUnlocked": [], "administratorsOutfitsUnlocked": [],
                "scenaryCustomizationUnlocked": [], "scenaryCustomizationSelectedObjects": []}
        with open(os.path.join(data, "SaveGame", "savegame.save"), "w") as f:
            json.dump(save, f)
    return data


def first_order(data):
    script = "\n".join(["wait 6", "tap Canvas/SignHolder/Sign", "wait 0.6", "tap Canvas/StartDayWindow/Panel/Go",
                        "wait 1.5", "state", "quit"])
    out = subprocess.run([GAME, "--headless", "--no-tutorials", "--seed", SEVEN_SEED, "--data-dir", data, "--script", "-"],
                         input=script, capture_output=True, text=True, check=True).stdout
    return [i for i in json.loads(out.strip().splitlines()[-1])["order"]["items"] if i]


class Window(GameWindow):
    """A game window given a few more seconds to settle: on a busy machine the shop may still be
    loading when the shared wait is over."""

    def __enter__(self):
        super().__enter__()
        time.sleep(SETTLE)
        return self


def window(data, *args, size=SIZE, tutorials=False):
    flags = () if tutorials else ("--no-tutorials",)
    return Window(GAME, *flags, *args, data=data, size=size, prefix=PREFIX)


def order_of_seven():
    order = first_order(data_folder({"CurrentLanguage": "English", **PLAYED}))
    assert len(order) == 7, order
    with window(data_folder({"CurrentLanguage": "English", **PLAYED}), "--seed", SEVEN_SEED) as w:
        w.click(SIGN, 1)
        w.click(GO, 2)
        w.shot("order-seven.png")
        page = 0
        # All but the drink, then a drink the order lacks: the bubble ticks off what is in, and
        # the wrong drink is marked.
        wrong = "Matcha" if order[-1] != "Matcha" else "Milk"
        for item in order[:-1] + [wrong]:
            part, point = button_position(item)
            while page != PARTS.index(part):
                w.click(NEXT_PAGE, 0.4)
                page = (page + 1) % len(PARTS)
            w.click(point, 0.4)
        w.shot("order-ticked-and-wrong.png")


def food_menus():
    with window(data_folder({"CurrentLanguage": "English", **PLAYED}, xp=5300)) as w:
        w.click(GALLERY, 1)
        w.click(MENUS_TAB, 1)
        w.shot("menus-level-20-no-dish.png")
    with window(data_folder({"CurrentLanguage": "English", **PLAYED}, xp=45000, items=["Bibimbap"])) as w:
        w.click(GALLERY, 1)
        w.click(MENUS_TAB, 1)
        w.click(MENU_BUTTONS["Korean"], 1)
        w.click(MENU_BUTTONS["Japanese"], 1)
        w.shot("menus-level-75-after-a-change.png")


def host_lines():
    with window(data_folder({"CurrentLanguage": "English", "dontShowNewsScreenAgain": 1}), tutorials=True) as w:
        w.click(TUTORIAL_BOX, 0.6)
        w.click(TUTORIAL_BOX, 0.6)
        w.shot("tutorial-tap-the-sign.png")
        w.click(SIGN, 1.5)
        w.shot("tutorial-sign-tapped.png")


def rewards_and_money():
    with window(data_folder({"CurrentLanguage": "English", **PLAYED})) as w:
        w.click(COINS, 1)
        w.shot("video-offer-names-coins.png")
        w.click(VIDEO_YES, 6)
        w.shot("video-coins-said.png")
        w.click(SENBEI, 1)
        w.click(PURCHASE_YES, 1)
        w.shot("sorry-with-figures.png")


def wide_window():
    wide = "1100x800" if SIZE == "720x1280" else "800x450"
    with window(data_folder({"CurrentLanguage": "English", **PLAYED}), size=wide) as w:
        w.click(SIGN, 1)
        w.click(GO, 1)
        w.shot("wide-window-opening.png")


def spanish():
    played = {k: v for k, v in PLAYED.items() if k != "dontShowNewsScreenAgain"}
    with window(data_folder({"CurrentLanguage": "Spanish", **played})) as w:
        w.shot("spanish-news.png")


def loading_cover():
    """The cover's bar a few seconds after the start, before the shop shows."""
    data = data_folder({"CurrentLanguage": "English", **PLAYED})
    process = subprocess.Popen([GAME, "--no-tutorials", "--data-dir", data])
    try:
        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kotori Bento"],
                                   capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowmove", "--sync", window_id, "0", "0"], check=True)
        subprocess.run(["xdotool", "windowsize", "--sync", window_id, *SIZE.split("x")], check=True)
        time.sleep(3)
        subprocess.run(["import", "-window", window_id, os.path.join(OUT, PREFIX + "loading.png")], check=True)
    finally:
        process.terminate()
        process.wait()


SCENES = (order_of_seven, food_menus, host_lines, rewards_and_money, wide_window, spanish, loading_cover)

if __name__ == "__main__":
    chosen = sys.argv[3:]  # scene names, to take only some again
    for scene in SCENES:
        if not chosen or scene.__name__ in chosen:
            scene()
