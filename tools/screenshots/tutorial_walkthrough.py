"""Plays the guided first day in the real window under Xvfb as a new player would, clicking with
xdotool, and keeps screenshots of three of its steps in docs/screenshots/: the greeting, the added
item marked by the pointing hand, and the day timer pointed out; then, for a player past the first
day, the decoration shop's first opening with its gift.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/tutorial_walkthrough.py BUILD/kotori-bento
"""
import json
import os
import tempfile

import walkthrough
from walkthrough import ENGLISH, GAME, GO, LANGUAGE_OK, NEWS_CLOSE, SIGN
from scenery import SCENERY_BUTTON, SHOP
from window import GameWindow

# Canvas positions of the dialogue box in its three places (its own, the middle of the screen and
# up over the shop window), and of a single carbs item in the bento.
BOX, BOX_MIDDLE, BOX_UP = (360, 830), (360, 625), (360, 310)
BENTO_CARBS = (270, 763)
BOX_BOTTOM = (360, 1145)  # where the window tutorials put it


def past_the_first_day():
    """A data folder of an English-speaking player who has been through the first day."""
    data = tempfile.mkdtemp()
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump({"CurrentLanguage": "English", "tutorial": 1, "dontShowNewsScreenAgain": 1}, f)
    return data


def main():
    first_item = next(item for item in walkthrough.first_order(tempfile.mkdtemp()) if item)
    _, item_button = walkthrough.button_position(first_item)
    with GameWindow(GAME, "--seed", "1") as w:
        w.click(ENGLISH, 2.6)
        w.click(LANGUAGE_OK, 1)
        w.click(NEWS_CLOSE, 1)
        w.shot("tutorial-1-greeting.png")
        for _ in range(3):
            w.click(BOX)
        w.click(SIGN, 1)
        w.click(GO, 2.5)
        w.click(BOX)  # her order is pointed out; then the box goes up, away from the item buttons
        w.click(BOX_UP)
        w.click(BOX_UP)
        w.click(item_button, 0.8)
        w.click(BOX_MIDDLE, 1)
        w.shot("tutorial-2-item-added.png")
        w.click(BOX_UP)
        w.click(BENTO_CARBS, 0.8)
        w.click(BOX_UP)
        w.click(BOX_UP, 1)
        w.shot("tutorial-3-timers.png")
    with GameWindow(GAME, "--seed", "1", data=past_the_first_day()) as w:
        w.click(SCENERY_BUTTON, 1)
        for _ in range(3):
            w.click(BOX_BOTTOM)
        w.click(SHOP, 1.5)
        w.shot("tutorial-4-shop.png")


if __name__ == "__main__":
    main()
