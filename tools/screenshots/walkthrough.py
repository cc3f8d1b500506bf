"""Plays a first day in the real window under Xvfb as a new player would, clicking with xdotool,
then looks at a purchase, the gallery and the settings, and keeps a screenshot of each step in
docs/screenshots/. With a window size other than 720x1280 the pictures are named small-*.png.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/walkthrough.py BUILD/kotori-bento [720x1280]
"""
import json
import os
import subprocess
import sys
import tempfile
import time

from window import GameWindow

GAME = sys.argv[1]
SIZE = sys.argv[2] if len(sys.argv) > 2 else "720x1280"
PREFIX = "" if SIZE == "720x1280" else "small-"
PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# Canvas positions of the controls.
ENGLISH, LANGUAGE_OK, NEWS_CLOSE = (360, 475), (360, 991), (360, 1096)
SIGN, GO, NICE, NEXT_PAGE = (555, 204), (360, 910), (360, 1164), (704, 1165)
SENBEI, PURCHASE_CANCEL = (534, 1216), (500, 910)
GALLERY, GALLERY_VIEW, MENUS_TAB, GALLERY_OK = (80, 460), (360, 702), (500, 260), (360, 1130)
SETTINGS, MUTE, SETTINGS_OK = (80, 360), (360, 380), (360, 1010)


def first_order(data):
    """The first order of a seeded day, read through the headless driver."""
    script = "\n".join(["wait 6", "tap Canvas/LanguageWindow/Panel/English", "wait 2.2", "tap Canvas/LanguageWindow/Panel/Close",
                        "wait 1", "tap Canvas/NewsWindow/Panel/Close", "wait 1", "tap Canvas/SignHolder/Sign", "wait 0.6", "tap Canvas/StartDayWindow/Panel/Go",
                        "wait 1.5", "state", "quit"])
    out = subprocess.run([GAME, "--headless", "--no-tutorials", "--seed", "1", "--data-dir", data, "--script", "-"],
                         input=script,
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])["order"]["items"]


def button_position(item):
    """Where the item's button sits on its page: pages list items by file name, three per row."""
    for part in PARTS:
        folder = os.path.join(ASSETS, "records", "Food", f"Slot{PARTS.index(part) + 1}", "Japanese")
        names = sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))
        if item in names:
            i = names.index(item)
            row, col = divmod(i, 3)
            return part, (360 + (col - 1) * 174, 1165 - 67 + row * 118)
    raise SystemExit(f"no button for {item}")


def main():
    data = tempfile.mkdtemp()
    order = first_order(data)
    with GameWindow(GAME, "--no-tutorials", "--seed", "1", size=SIZE, prefix=PREFIX) as w:
        shot, click = w.shot, w.click
        shot("01-language.png")
        click(ENGLISH, 2.6)
        click(LANGUAGE_OK, 1)
        click(NEWS_CLOSE, 1)
        shot("02-shop-closed.png")
        click(SIGN, 1)
        shot("03-start-day.png")
        click(GO, 2)
        shot("04-order.png")
        page = 0
        for item in order:
            if item is None:
                continue
            part, point = button_position(item)
            while page != PARTS.index(part):
                click(NEXT_PAGE, 0.4)
                page = (page + 1) % len(PARTS)
            click(point, 0.4)
        time.sleep(2.1)
        shot("05-delivery.png")
        time.sleep(75)  # the rest of the day: the next orders run out
        shot("06-end-of-day.png")
        click(NICE, 2.5)
        shot("07-closed-again.png")
        while page != 0:
            click(NEXT_PAGE, 0.4)
            page = (page + 1) % len(PARTS)
        click(SENBEI, 1)
        shot("08-purchase.png")
        click(PURCHASE_CANCEL, 1)
        click(GALLERY, 1)
        click(GALLERY_VIEW, 1, button="5", times=8)  # the wheel, down to the last row
        shot("09-gallery-last-row.png")
        click(MENUS_TAB, 1)
        shot("10-gallery-menus.png")
        click(GALLERY_OK, 1)
        click(SETTINGS, 1)
        click(MUTE, 0.5)
        shot("11-settings-muted.png")
        click(MUTE, 0.5)
        click(SETTINGS_OK, 1)
        print("order clicked:", order)


if __name__ == "__main__":
    main()
