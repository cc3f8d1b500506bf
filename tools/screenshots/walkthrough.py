"""Plays a first day in the real window under Xvfb as a new player would, clicking with xdotool,
and keeps a screenshot of each step in docs/screenshots/.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/walkthrough.py BUILD/kotori-bento
"""
import json
import os
import subprocess
import sys
import tempfile
import time

from window import GameWindow

GAME = sys.argv[1]
PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# Canvas positions of the controls.
ENGLISH, LANGUAGE_OK, NEWS_CLOSE = (360, 450), (360, 956), (360, 1096)
SIGN, GO, NICE, NEXT_PAGE = (555, 204), (360, 850), (360, 1020), (704, 1165)


def first_order(data):
    """The first order of a seeded day, read through the headless driver."""
    script = "\n".join(["wait 5", "tap Canvas/LanguageWindow/Panel/English", "wait 2.2", "tap Canvas/LanguageWindow/Panel/Close",
                        "wait 0.5", "tap Canvas/NewsWindow/Panel/Close", "wait 0.5", "tap Canvas/SignHolder/Sign", "wait 0.6", "tap Canvas/StartDayWindow/Panel/Go",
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
    with GameWindow(GAME, "--no-tutorials", "--seed", "1") as w:
        w.shot("01-language.png")
        w.click(ENGLISH, 2.6)
        w.click(LANGUAGE_OK, 1)
        w.click(NEWS_CLOSE, 1)
        w.shot("02-shop-closed.png")
        w.click(SIGN, 1)
        w.shot("03-start-day.png")
        w.click(GO, 2)
        w.shot("04-order.png")
        page = 0
        for item in order:
            if item is None:
                continue
            part, point = button_position(item)
            while page != PARTS.index(part):
                w.click(NEXT_PAGE, 0.4)
                page = (page + 1) % len(PARTS)
            w.click(point, 0.4)
        time.sleep(2.1)
        w.shot("05-delivery.png")
        time.sleep(75)  # the rest of the day: the next orders run out
        w.shot("06-end-of-day.png")
        w.click(NICE, 2.5)
        w.shot("07-closed-again.png")
        print("order clicked:", order)


if __name__ == "__main__":
    main()
