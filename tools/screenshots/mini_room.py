"""Opens the mini room in the real window under Xvfb, with a decorated room from a room file, and
keeps two screenshots in docs/screenshots/: the room with one object selected, and the palette's
decoration page with locked, priced, level-tagged and ad-marked objects.

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/mini_room.py BUILD/kotori-bento
"""
import json
import os
import sys
import tempfile

from window import GameWindow

GAME = sys.argv[1]

# Canvas positions of the controls.
ROOM_BUTTON, DECORATION_TAB, PALETTE = (672, 494), (278, 1076), (420, 1194)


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
    with GameWindow(GAME, "--no-tutorials", "--seed", "1", data=data) as w:
        w.click(ROOM_BUTTON, 1.2)
        w.shot("mini-room.png")
        w.click(DECORATION_TAB, 0.6)
        w.drag(PALETTE, -90)
        w.shot("mini-room-palette.png")


if __name__ == "__main__":
    main()
