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

GAME = sys.argv[1]
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "screenshots")
PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# Canvas positions of the controls.
ENGLISH, LANGUAGE_OK = (360, 450), (360, 956)
SIGN, GO, NICE, NEXT_PAGE = (555, 204), (360, 850), (360, 1020), (704, 1165)


def first_order(data):
    """The first order of a seeded day, read through the headless driver."""
    script = "\n".join(["wait 5", "tap Canvas/LanguageWindow/Panel/English", "wait 2.2", "tap Canvas/LanguageWindow/Panel/Close",
                        "wait 0.5", "tap Canvas/SignHolder/Sign", "wait 0.6", "tap Canvas/StartDayWindow/Panel/Go",
                        "wait 1.5", "state", "quit"])
    out = subprocess.run([GAME, "--headless", "--no-tutorials", "--seed", "1", "--data-dir", data, "--script", "-"], input=script,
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


def find_window():
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kotori Bento"],
                          capture_output=True, text=True, check=True).stdout.split()[0]


def controls(window):
    """A screenshot and a click at a canvas point, for the window as it is laid out now."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                              text=True, check=True).stdout
    size = dict(line.split("=") for line in geometry.split())
    width, height = int(size["WIDTH"]), int(size["HEIGHT"])
    # The canvas is letterboxed into whatever size the window got.
    scale = min(width / 720, height / 1280)
    left, top = (width - 720 * scale) / 2, (height - 1280 * scale) / 2

    def shot(name):
        subprocess.run(["import", "-window", window, os.path.join(OUT, name)], check=True)

    def click(point, pause=0.5):
        x, y = round(left + point[0] * scale), round(top + point[1] * scale)
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
        time.sleep(pause)

    return shot, click


def main():
    data = tempfile.mkdtemp()
    order = first_order(data)
    game = subprocess.Popen([GAME, "--no-tutorials", "--seed", "1", "--data-dir", tempfile.mkdtemp()])
    try:
        window = find_window()
        time.sleep(7)  # the loading scene, then the loading screen until the save is restored
        shot, click = controls(window)

        shot("01-language.png")
        click(ENGLISH, 2.6)
        click(LANGUAGE_OK, 1)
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
        print("order clicked:", order)
    finally:
        game.terminate()
        game.wait()


if __name__ == "__main__":
    main()
