"""The game in a real window under Xvfb, clicked with xdotool at canvas positions and captured
with ImageMagick's import. Shared by the screenshot scripts."""
import os
import subprocess
import tempfile
import time

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "screenshots")


class GameWindow:
    """Starts the game on a data folder, a fresh one unless given; `with GameWindow(...) as w:` stops it
    at the end. With a `size` ("450x800") the window is moved to the screen's corner and resized;
    pictures are named with `prefix` first."""

    def __init__(self, game, *args, data=None, size=None, prefix=""):
        self.process = subprocess.Popen([game, *args, "--data-dir", data or tempfile.mkdtemp()])
        self.size, self.prefix = size, prefix

    def __enter__(self):
        self.window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kotori Bento"],
                                     capture_output=True, text=True, check=True).stdout.split()[0]
        time.sleep(7)  # the loading scene, then the loading screen until the save is restored
        if self.size:
            # At the screen's corner, so that the whole window is on the screen and in the pictures.
            subprocess.run(["xdotool", "windowmove", "--sync", self.window, "0", "0"], check=True)
            subprocess.run(["xdotool", "windowsize", "--sync", self.window, *self.size.split("x")], check=True)
            time.sleep(1)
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
        subprocess.run(["import", "-window", self.window, os.path.join(OUT, self.prefix + name)], check=True)

    def drag(self, point, dx, pause=1.5):
        """Drags from a canvas point by dx canvas pixels over ten steps, as a finger would."""
        def at(x, y):
            return str(round(self.left + x * self.scale)), str(round(self.top + y * self.scale))
        subprocess.run(["xdotool", "mousemove", "--window", self.window, *at(*point), "mousedown", "1"], check=True)
        for step in range(1, 11):
            subprocess.run(["xdotool", "mousemove", "--window", self.window, *at(point[0] + dx * step / 10, point[1])],
                           check=True)
            time.sleep(0.03)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        time.sleep(pause)

    def click(self, point, pause=0.5, button="1", times=1):
        """Clicks at a canvas point; button 5 with `times` turns the wheel down."""
        x, y = round(self.left + point[0] * self.scale), round(self.top + point[1] * self.scale)
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "--repeat",
                        str(times), "--delay", "80", button], check=True)
        time.sleep(pause)
