"""Takes the rewards screenshots in the real window under Xvfb, clicking with xdotool as a new
player would: the news screen, the offer of a video for the ad-locked Dango, the sponsor break,
and the rate prompt after the first day (seed 4 draws the prompt at that first occasion).

usage: xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/screenshots/rewards.py BUILD/kotori-bento
"""
import sys
import time

from window import GameWindow

GAME = sys.argv[1]

# Canvas positions of the controls.
ENGLISH, LANGUAGE_OK, NEWS_CLOSE = (360, 450), (360, 956), (360, 1096)
DANGO, WATCH = (360, 1098), (220, 850)
ADMIN_CLOSE, SIGN, GO, NICE = (360, 960), (555, 204), (360, 850), (360, 1020)


def main():
    with GameWindow(GAME, "--no-tutorials", "--seed", "4") as w:
        w.click(ENGLISH, 2.6)
        w.click(LANGUAGE_OK, 1)
        w.shot("news.png")
        w.click(NEWS_CLOSE, 1)
        w.click(DANGO, 1)
        w.shot("ad-offer.png")
        w.click(WATCH, 2.2)
        w.shot("ad-break.png")
        time.sleep(4)
        w.click(ADMIN_CLOSE, 1)  # Dango brings its administrator along
        w.click(SIGN, 1)
        w.click(GO, 62)  # no orders are served: the day runs out
        w.click(NICE, 1.5)
        w.shot("rate-prompt.png")


if __name__ == "__main__":
    main()
