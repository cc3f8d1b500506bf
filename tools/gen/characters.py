"""Chibi characters: the administrators and the customers.

A character is drawn in its own 400 x 600 frame (head on top, feet at the
bottom); the same drawing is framed as a full figure, a bust or a round
portrait badge by the canvas transform.
"""
from dataclasses import dataclass, field

from paint import AUTO, Canvas, P, mix, shade, tint, with_alpha

FULL_SIZE = (400, 600)
HEAD = (200, 200, 112, 102)
INK = P["ink"]
EYES_Y = 222
EYES_X = (160, 240)


@dataclass(frozen=True)
class Look:
    """What makes a character recognisable, whatever it wears."""
    skin: tuple
    hair: tuple
    eyes: tuple
    back: str            # long, bob, twintails, ponytail, buns, braid, short
    fringe: str          # straight, side, spiky, parted, curly
    extras: tuple = ()   # glasses, flower, star, catears, headband, bow, ahoge, freckles, clip
    accent: tuple = P["rose"]


@dataclass(frozen=True)
class Outfit:
    style: str           # apron, hoodie, yukata, dress, sailor, overalls, jacket, sweater, chef
    main: tuple
    second: tuple
    lower: str = "pants"  # pants, skirt, shorts, long
    bottom: tuple = P["navy"]  # colour of the pants, shorts or skirt
    shoes: tuple = P["brown"]
    hat: str = ""        # cap, chef, beret, flowers
    pattern: str = ""    # dots, stripes


# ---------------------------------------------------------------- hair -----
def _hair_back(c, look):
    h = look.hair
    head = ("ellipse", 200, 192, 122, 112)
    shapes = {
        "short": [head],
        "long": [head, ("rrect", 80, 150, 320, 455, 90)],
        "bob": [head, ("rrect", 78, 140, 322, 318, 84)],
        "twintails": [head, ("ellipse", 66, 305, 44, 112), ("ellipse", 334, 305, 44, 112)],
        "ponytail": [head, ("poly", [(280, 160), (345, 200), (360, 330), (320, 420), (300, 300)])],
        "buns": [head, ("ellipse", 108, 98, 44, 44), ("ellipse", 292, 98, 44, 44)],
        "braid": [head] + [("ellipse", 292 + i * 4, 290 + i * 42, 26, 26) for i in range(4)],
    }[look.back]
    c.blob(h, *shapes, line=4)
    if look.back == "twintails":
        for x in (88, 312):
            c.circle(x, 226, 14, look.accent, line=3)


def _hair_front(c, look):
    cap = ("chord", 200, 196, 120, 112, 180, 360)
    side = [("rrect", 82, 170, 114, 300 if look.back in ("long", "twintails") else 270, 16),
            ("rrect", 286, 170, 318, 300 if look.back in ("long", "twintails") else 270, 16)]
    fringes = {
        "straight": [("ellipse", x, 176, 26, 24) for x in (114, 146, 178, 210, 242, 274, 292)],
        "side": [("poly", [(84, 196), (104, 118), (300, 104), (318, 190), (262, 168), (196, 200), (140, 176)])],
        "spiky": [("poly", [(84, 200), (110, 160), (122, 212), (150, 166), (170, 216), (196, 168),
                            (222, 216), (244, 166), (270, 212), (288, 160), (316, 200), (318, 150), (290, 104),
                            (200, 86), (110, 104), (82, 150)])],
        "parted": [("poly", [(84, 204), (96, 118), (196, 96), (192, 150), (150, 190)]),
                   ("poly", [(316, 204), (304, 118), (204, 96), (208, 150), (250, 190)])],
        "curly": [("ellipse", 200 + 110 * dx, 150 + 60 * dy, 30, 30)
                  for dx, dy in ((-0.95, 0.7), (-0.8, 0.2), (-0.5, -0.3), (0, -0.45), (0.5, -0.3), (0.8, 0.2), (0.95, 0.7))]
                 + [("ellipse", x, 178, 24, 22) for x in (130, 172, 214, 256)],
    }[look.fringe]
    parts = [cap] + fringes
    if look.back not in ("short",) and look.fringe != "spiky":
        parts += side
    if "ahoge" in look.extras:
        parts.append(("line", [(200, 92), (214, 60), (236, 56)], 8))
    c.blob(look.hair, *parts, line=4)
    c.flat(with_alpha(tint(look.hair, 0.45), 150), ("chord", 160, 130, 50, 22, 180, 360))


# ---------------------------------------------------------------- face -----
def _eyes(c, look, mood):
    for i, x in enumerate(EYES_X):
        y = EYES_Y
        if mood == "happy":
            c.stroke([(x - 15, y + 5), (x - 8, y - 6), (x, y - 9), (x + 8, y - 6), (x + 15, y + 5)], 6, INK)
            continue
        c.flat(INK, ("ellipse", x, y, 14, 19))
        c.flat(look.eyes, ("ellipse", x, y + 6, 10, 11))
        c.flat(P["white"], ("ellipse", x - 5, y - 8, 5, 5), ("ellipse", x + 5, y + 7, 2.5, 2.5))
        if mood == "sad":
            inner = 1 if i == 0 else -1
            c.stroke([(x - 14 * inner, y - 26), (x + 12 * inner, y - 34)], 4, shade(look.hair, 0.5))
            c.blob((150, 205, 250), ("ellipse", x + 14 * inner, y + 30, 5, 8), line=1.5)
        else:
            c.stroke([(x - 11, y - 31), (x + 11, y - 33)], 4, shade(look.hair, 0.45))


def _mouth(c, mood):
    if mood == "happy":
        c.blob((200, 80, 90), ("chord", 200, 256, 20, 18, 0, 180), line=2.5)
        c.flat((255, 150, 160), ("chord", 200, 268, 10, 6, 180, 360))
    elif mood == "sad":
        c.arc(200, 280, 12, 9, 200, 340, 4, INK)
    else:
        c.arc(200, 258, 12, 9, 20, 160, 4, INK)


def _face(c, look, mood):
    _eyes(c, look, mood)
    _mouth(c, mood)
    c.flat(with_alpha(P["rose"], 110), ("ellipse", 140, 256, 17, 9), ("ellipse", 260, 256, 17, 9))
    if "freckles" in look.extras:
        for x, y in ((134, 246), (144, 252), (128, 254), (266, 246), (256, 252), (272, 254)):
            c.flat(shade(look.skin, 0.4), ("ellipse", x, y, 2.2, 2.2))


# ---------------------------------------------------------------- body -----
def _lower(c, o, look):
    legs = look.skin if o.lower in ("skirt", "shorts") else o.bottom
    c.blob(legs, ("rrect", 154, 440, 194, 548, 16), ("rrect", 206, 440, 246, 548, 16))
    c.ellipse(170, 552, 30, 15, o.shoes)
    c.ellipse(230, 552, 30, 15, o.shoes)
    garment = {
        "pants": ("rrect", 140, 430, 260, 490, 22),
        "shorts": ("rrect", 140, 430, 260, 492, 22),
        "skirt": ("poly", [(146, 420), (254, 420), (286, 508), (114, 508)]),
        "long": ("poly", [(140, 420), (260, 420), (270, 540), (130, 540)]),
    }[o.lower]
    c.blob(o.main if o.style == "yukata" else o.bottom, garment)


# pose -> hand positions (left, right); arms run from the shoulders to the hands
POSES = {
    "stand": ((108, 446), (292, 446)),
    "wave": ((108, 446), (334, 236)),
    "cheer": ((64, 236), (336, 236)),
    "hold": ((176, 392), (224, 392)),
}


def _arms(c, o, look, pose="stand"):
    sleeve = P["white"] if o.style in ("sailor", "chef") else o.main
    for sx, (hx, hy) in zip((144, 256), POSES[pose]):
        if hy < 300:  # a raised arm bends at the elbow, out beside the body
            ex = sx + (-46 if sx < 200 else 46)
            pts = [(sx, 326), (ex, 300), (hx, hy + 10)]
        elif abs(hx - 200) < 40:  # hands together in front of the body
            continue
        else:
            pts = [(sx, 326), (hx, hy - 10)]
        c.blob(sleeve, ("line", pts, 36))
        c.circle(hx, hy, 19, look.skin)


def _front_arms(c, o, look, pose):
    """Arms that reach in front of the body (holding something)."""
    if pose != "hold":
        return
    sleeve = P["white"] if o.style in ("sailor", "chef") else o.main
    for sx, (hx, hy) in zip((144, 256), POSES[pose]):
        c.blob(sleeve, ("line", [(sx - (4 if sx < 200 else -4), 330), (sx, 400), (hx, hy + 4)], 34))
        c.circle(hx, hy, 19, look.skin)


def _torso(c, o):
    base = {"sailor": P["white"], "chef": P["white"], "overalls": o.second, "jacket": o.second}.get(o.style, o.main)
    c.rrect(132, 300, 268, 462, 44, base, line=4)
    detail = _TORSO_DETAILS.get(o.style)
    if detail:
        detail(c, o)
    if o.pattern == "dots":
        for x, y in ((160, 330), (220, 345), (180, 380), (246, 395), (150, 420), (210, 440)):
            c.flat(tint(o.main, 0.55), ("ellipse", x, y, 6, 6))


def _apron(c, o):
    c.stroke([(164, 346), (178, 304)], 6, shade(o.second, 0.2))
    c.stroke([(236, 346), (222, 304)], 6, shade(o.second, 0.2))
    c.rrect(156, 344, 244, 478, 18, o.second)
    c.rrect(182, 404, 218, 432, 8, tint(o.second, 0.4), line=2)


def _hoodie(c, o):
    c.ellipse(200, 306, 66, 22, shade(o.main, 0.12))
    c.rrect(160, 404, 240, 450, 16, shade(o.main, 0.1), line=2.5)
    for x in (186, 214):
        c.stroke([(x, 316), (x, 360)], 3.5, P["white"])


def _yukata(c, o):
    c.stroke([(172, 302), (200, 366), (228, 302)], 8, P["white"])
    c.rrect(132, 394, 268, 428, 10, o.second)
    c.rrect(186, 388, 214, 434, 6, shade(o.second, 0.2), line=2)


def _dress(c, o):
    c.flat(o.second, ("poly", [(176, 326), (200, 340), (176, 354)]), ("poly", [(224, 326), (200, 340), (224, 354)]))
    c.circle(200, 340, 7, shade(o.second, 0.15), line=2)
    c.rrect(136, 404, 264, 420, 8, o.second, line=2)


def _sailor(c, o):
    c.poly([(148, 302), (252, 302), (240, 350), (200, 332), (160, 350)], o.main)
    c.flat(P["white"], ("line", [(158, 312), (200, 326), (242, 312)], 3))
    c.poly([(180, 334), (200, 346), (220, 334), (226, 372), (200, 352), (174, 372)], o.second)


def _overalls(c, o):
    c.stroke([(166, 364), (156, 306)], 8, o.main)
    c.stroke([(234, 364), (244, 306)], 8, o.main)
    c.rrect(160, 360, 240, 466, 14, o.main)
    for x in (172, 228):
        c.circle(x, 372, 5, P["gold"], line=1.5)
    c.rrect(184, 392, 216, 420, 6, shade(o.main, 0.12), line=2)


def _jacket(c, o):
    c.poly([(132, 330), (168, 300), (190, 380), (186, 462), (132, 462)], o.main)
    c.poly([(268, 330), (232, 300), (210, 380), (214, 462), (268, 462)], o.main)
    c.flat(shade(o.main, 0.2), ("line", [(200, 330), (200, 440)], 2))


def _sweater(c, o):
    for y in (356, 396, 436):
        c.flat(o.second, ("rrect", 134, y, 266, y + 14, 6))
    c.ellipse(200, 304, 40, 12, shade(o.main, 0.12), line=2)


def _chef(c, o):
    for x in (180, 220):
        for y in (342, 382, 422):
            c.circle(x, y, 5, P["grey"], line=1.5)
    c.poly([(168, 300), (232, 300), (200, 336)], o.second)


_TORSO_DETAILS = {"apron": _apron, "hoodie": _hoodie, "yukata": _yukata, "dress": _dress, "sailor": _sailor,
                  "overalls": _overalls, "jacket": _jacket, "sweater": _sweater, "chef": _chef}


# ------------------------------------------------------- accessories ------
def _accessories(c, look):
    a = look.accent
    if "catears" in look.extras:
        for pts, inner in (([(96, 140), (104, 52), (168, 104)], [(108, 124), (112, 76), (148, 106)]),
                           ([(304, 140), (296, 52), (232, 104)], [(292, 124), (288, 76), (252, 106)])):
            c.poly(pts, look.hair, line=4)
            c.flat(P["pink"], ("poly", inner))
    if "headband" in look.extras:
        c.blob(a, ("line", [(92, 176), (120, 118), (160, 96), (200, 90), (240, 96), (280, 118), (308, 176)], 14))
    if "glasses" in look.extras:
        for x in EYES_X:
            c.arc(x, EYES_Y, 25, 23, 0, 360, 4.5, shade(a, 0.3))
        c.stroke([(185, 220), (215, 220)], 4, shade(a, 0.3))
    if "clip" in look.extras:
        c.rrect(262, 140, 300, 152, 5, a, line=2)
        c.rrect(262, 158, 300, 170, 5, a, line=2)
    for name, glyph, x, y, size in (("flower", "🌸", 292, 128, 54), ("star", "⭐", 110, 132, 46),
                                    ("bow", "🎀", 286, 104, 66)):
        if name in look.extras:
            c.emoji(glyph, x, y, size)


def _hat(c, o):
    if o.hat == "cap":
        c.blob(o.second, ("chord", 200, 150, 118, 76, 180, 360), ("rrect", 180, 140, 330, 160, 10), line=4)
        c.circle(200, 76, 9, o.main, line=2)
    elif o.hat == "chef":
        c.blob(P["white"], ("ellipse", 150, 60, 44, 40), ("ellipse", 200, 44, 50, 44), ("ellipse", 250, 60, 44, 40),
               ("rrect", 124, 60, 276, 128, 14), line=4)
        c.flat(P["grey"], ("line", [(130, 112), (270, 112)], 3))
    elif o.hat == "beret":
        c.ellipse(188, 100, 104, 38, o.second, line=4)
        c.stroke([(196, 64), (204, 50)], 6, shade(o.second, 0.3))
    elif o.hat == "flowers":
        for x, y in ((112, 128), (156, 100), (200, 92), (244, 100), (288, 128)):
            c.emoji("🌼" if x % 88 else "🌸", x, y, 44)


# ------------------------------------------------------------ figure ------
def draw_figure(c, look, outfit, mood="normal", ground=True, pose="stand"):
    """The whole character, back to front, in its 400 x 600 frame."""
    if ground:
        c.shadow(200, 558, 110, 18)
    _hair_back(c, look)
    _lower(c, outfit, look)
    _arms(c, outfit, look, pose)
    _torso(c, outfit)
    _front_arms(c, outfit, look, pose)
    c.rrect(184, 286, 216, 312, 10, look.skin, line=3)
    c.blob(look.skin, ("ellipse", *HEAD), ("ellipse", 88, 214, 16, 21), ("ellipse", 312, 214, 16, 21), line=4)
    _face(c, look, mood)
    _hair_front(c, look)
    _accessories(c, look)
    _hat(c, outfit)


def full_figure(look, outfit, mood="normal", size=FULL_SIZE, pose="stand"):
    w, h = size
    s = w / FULL_SIZE[0]
    c = Canvas(w, h, scale=s, line=4)
    draw_figure(c, look, outfit, mood, pose=pose)
    return c.image()


BUST_REGION = (40, 40, 360, 360)


def bust(look, outfit, mood="normal", size=256):
    x0, y0, x1, _ = BUST_REGION
    s = size / (x1 - x0)
    c = Canvas(size, size, scale=s, offset=(-x0 * s, -y0 * s), line=4)
    draw_figure(c, look, outfit, mood, ground=False)
    return c.image()


def portrait(look, outfit, badge, size=256):
    """A round badge with the character's bust."""
    c = Canvas(size, size, line=size / 64)
    r = size / 2 - 6
    c.circle(size / 2, size / 2, r, tint(badge, 0.35), outline=shade(badge, 0.3))
    c.flat(with_alpha(P["white"], 110), ("ellipse", size / 2, size * 0.32, r * 0.75, r * 0.45))
    inner = Canvas(size, size)
    inner.paste(bust(look, outfit, "normal", size), size / 2, size / 2 + size * 0.06, size=size * 0.98)
    inner.clip_circle(size / 2, size / 2, r - 2)
    c.composite(inner.img, (0, 0))
    c.arc(size / 2, size / 2, r, r, 0, 360, size / 64 + 1, shade(badge, 0.3))
    return c.image()
