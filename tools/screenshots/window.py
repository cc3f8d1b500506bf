"""The game in a real window under Xvfb, clicked with xdotool at canvas positions and captured
with ImageMagick's import. Shared by the screenshot scripts."""
import os
import subprocess
import tempfile
import time

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "screenshots")


class GameWindow:
    """Starts the game on a data folder, a fresh one unless given; `with GameWindow(...) as w:` stops it
    at the end."""

    def __init__(self, game, *args, data=None):
        self.process = subprocess.Popen([game, *args, "--data-dir", data or tempfile.mkdtemp()])

    def __enter__(self):
        self.window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kotori Bento"],
                                     capture_output=True, text=True, check=True).stdout.split()[0]
        time.sleep(7)  # the loading scene, then the loading screen until the save is restored
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window], capture_output=True,
                                  text=True, check=True).stdout
        size = dict(line.split("=") for line in geometry.split())
        width, height = int(size["WIDTH"]), int(size["HEIGHT"])
        # The canvas is letterboxed into whatever size the window got.
        self.scale = min(width / 720, height / 1280)
        self.left, self.top = (width - 720 * self.scale) / 2, (height - 1280 * self.scale) / 2
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def shot(self, name):
        subprocess.run(["import", "-window", self.window, os.path.join(OUT, name)], check=True)

    def click(self, point, pause=0.5):
        x, y = round(self.left + point[0] * self.scale), round(self.top + point[1] * self.scale)
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"], check=True)
        time.sleep(pause)
