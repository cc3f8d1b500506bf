"""Landscapes and rooms shared by the shop, the gallery and the mini room."""
import random

from paint import P, mix, shade, tint, with_alpha


def sky(c, top, bottom, x0=0, y0=0, x1=None, y1=None, bands=10):
    """A soft banded sky gradient."""
    x1, y1 = x1 or c.w, y1 or c.h
    step = (y1 - y0) / bands
    for i in range(bands):
        c.flat(mix(top, bottom, i / (bands - 1)), ("rrect", x0, y0 + i * step, x1, y0 + (i + 1) * step + 1, 0))


def cloud(c, x, y, s, colour=P["white"]):
    c.blob(colour, ("ellipse", x, y, 46 * s, 26 * s), ("ellipse", x - 36 * s, y + 8 * s, 30 * s, 20 * s),
           ("ellipse", x + 38 * s, y + 8 * s, 32 * s, 20 * s), ("ellipse", x + 6 * s, y - 18 * s, 30 * s, 24 * s),
           outline=None)


def hills(c, y, colours, w=None):
    w = w or c.w
    for i, col in enumerate(colours):
        yy = y + i * 40
        c.blob(col, ("ellipse", w * 0.2, yy + 60, w * 0.45, 90), ("ellipse", w * 0.8, yy + 50, w * 0.5, 100),
               ("rrect", -10, yy + 60, w + 10, c.h + 10, 0), outline=None)


def tree(c, x, y, s, crown, trunk=P["darkwood"]):
    c.rrect(x - 9 * s, y - 10 * s, x + 9 * s, y + 60 * s, 6 * s, trunk, line=2)
    c.blob(crown, ("ellipse", x, y - 30 * s, 44 * s, 40 * s), ("ellipse", x - 32 * s, y - 6 * s, 30 * s, 26 * s),
           ("ellipse", x + 32 * s, y - 6 * s, 30 * s, 26 * s), line=2.5)


def house(c, x, y, s, wall, roof):
    c.rrect(x - 50 * s, y - 60 * s, x + 50 * s, y + 40 * s, 6 * s, wall, line=2.5)
    c.poly([(x - 62 * s, y - 56 * s), (x, y - 110 * s), (x + 62 * s, y - 56 * s)], roof, line=2.5)
    c.rrect(x - 14 * s, y - 5 * s, x + 14 * s, y + 40 * s, 4 * s, shade(wall, 0.3), line=2)
    for dx in (-34, 22):
        c.rrect(x + dx * s, y - 42 * s, x + (dx + 14) * s, y - 26 * s, 3 * s, P["lemon"], line=2)


def stars(c, n, x0, y0, x1, y1, seed, colour=(255, 250, 210)):
    rnd = random.Random(seed)
    for _ in range(n):
        c.sparkle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(3, 8), colour)


def sea(c, y, w=None):
    w = w or c.w
    c.flat(P["blue"], ("rrect", -5, y, w + 5, c.h + 5, 0))
    for i in range(6):
        yy = y + 14 + i * 22
        c.flat(with_alpha(P["white"], 120), ("rrect", (i * 53) % 120, yy, (i * 53) % 120 + w * 0.3, yy + 4, 2),
               ("rrect", w * 0.5 + (i * 37) % 90, yy + 8, w * 0.8 + (i * 37) % 90, yy + 12, 2))


def petals(c, n, seed, x1=None, y1=None):
    rnd = random.Random(seed)
    for _ in range(n):
        c.flat(P["pink"], ("ellipse", rnd.uniform(0, x1 or c.w), rnd.uniform(0, y1 or c.h), 6, 4))


def floor_and_wall(c, wall, floor, floor_y, stripe=None):
    c.flat(wall, ("rrect", 0, 0, c.w, floor_y, 0))
    if stripe:
        for x in range(0, c.w, 48):
            c.flat(stripe, ("rrect", x, 0, x + 20, floor_y, 0))
    c.flat(floor, ("rrect", 0, floor_y, c.w, c.h, 0))
    for x in range(-40, c.w, 90):
        c.flat(shade(floor, 0.12), ("line", [(x, floor_y), (x - 60, c.h)], 3))
    c.flat(shade(wall, 0.2), ("rrect", 0, floor_y - 10, c.w, floor_y + 4, 0))
