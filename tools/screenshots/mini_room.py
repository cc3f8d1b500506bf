"""Opens the mini room in the real window under Xvfb, with a decorated room from a room file, and
keeps two screenshots in docs/screenshots/: the room with one object selected, and the palette's
decoration page with locked, priced, level-tagged and ad-marked objects.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/mini_room.py BUILD/kotori-bento
"""
import json
import os
import subprocess
import sys
import tempfile
import time

GAME = sys.argv[1]
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "screenshots")

# Canvas positions of the controls.
ROOM_BUTTON, DECORATION_TAB, PALETTE = (660, 375), (278, 1076), (420, 1194)


def placed(record_id, category, x, y, scale=1.0, rotation=0.0, flipped=False):
    return {"id": record_id, "roomCategory": category, "positionX": x, "positionY": y, "rotation": rotation,
            "scale": scale, "isFlipped": flipped}


# A player's room: bookshelf, bed, sofa, teddy, a streamer on the wall, and Amiru, placed last and
# so selected when the room comes back.
ROOM = {
    "objectsFactories": ["0:Background", "0:Furniture", "1:Furniture", "4:Furniture", "0:Decoration", "9:Decoration",
                         "8:Decoration", "0:Character"],
    "objectsInScene": [placed(4, 1, -225.0, 110.0, 1.3), placed(1, 1, 175.0, 235.0, 1.35, flipped=True),
                       placed(9, 2, 235.0, -215.0, 0.8, 350.0), placed(0, 1, -130.0, 255.0, 1.05),
                       placed(8, 2, -290.0, 280.0, 0.75, 15.0), placed(0, 2, -40.0, 300.0, 0.6),
                       placed(0, 3, 40.0, 200.0, 1.15)],
    "backgroundID": 0,
}


def main():
    data = tempfile.mkdtemp()
    os.makedirs(os.path.join(data, "SaveGame"))
    with open(os.path.join(data, "SaveGame", "MiniRoom.save"), "w") as f:
        f.write(json.dumps(ROOM, separators=(",", ":")))
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump({"CurrentLanguage": "English", "dontShowNewsScreenAgain": 1}, f)
    game = subprocess.Popen([GAME, "--seed", "1", "--data-dir", data])
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kotori Bento"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        time.sleep(8)  # the loading scene, then the loading screen until the save is restored
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                                  text=True, check=True).stdout
        size = dict(line.split("=") for line in geometry.split())
        width, height = int(size["WIDTH"]), int(size["HEIGHT"])
        scale = min(width / 720, height / 1280)
        left, top = (width - 720 * scale) / 2, (height - 1280 * scale) / 2

        def at(point):
            return str(round(left + point[0] * scale)), str(round(top + point[1] * scale))

        def shot(name):
            subprocess.run(["import", "-window", window, os.path.join(OUT, name)], check=True)

        def click(point, pause=0.6):
            subprocess.run(["xdotool", "mousemove", "--window", window, *at(point), "click", "1"], check=True)
            time.sleep(pause)

        def drag(point, dx):
            subprocess.run(["xdotool", "mousemove", "--window", window, *at(point), "mousedown", "1"], check=True)
            for step in range(1, 11):
                subprocess.run(["xdotool", "mousemove", "--window", window,
                                *at((point[0] + dx * step / 10, point[1]))], check=True)
                time.sleep(0.03)
            subprocess.run(["xdotool", "mouseup", "1"], check=True)
            time.sleep(1.5)

        click(ROOM_BUTTON, 1.2)
        shot("mini-room.png")
        click(DECORATION_TAB)
        drag(PALETTE, -90)
        shot("mini-room-palette.png")
    finally:
        game.terminate()
        game.wait()


if __name__ == "__main__":
    main()
