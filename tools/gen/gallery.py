"""Memory pictures of the gallery: five scenes with each administrator.

Every administrator has the same five occasions (a day at the shop, a picnic
under the cherry trees, the seaside, the summer festival and a snowy day) but
its own pose, outfit and favourite things in each, so that no two pictures
look alike.
"""
import random

from backdrops import cloud, hills, petals, sea, sky, stars, tree
from characters import full_figure
from paint import Canvas, P, shade, tint, with_alpha

SIZE = (640, 480)

# administrator -> (favourite thing, a second prop)
FAVOURITES = {
    "Tomaki": ("🍤", "⚽"), "Rensu": ("📚", "☕"), "Oburo": ("🍳", "🍖"), "Velim": ("🌹", "🎻"),
    "Sorafu": ("🪁", "🛹"), "Gideli": ("🥗", "🌻"), "Amiru": ("🌸", "🍙"), "Lumika": ("⭐", "🎤"),
    "MomoChiri": ("🐟", "🧶"), "Esuka": ("🎨", "🍵"),
}


def _frame(c):
    """A soft white photo border."""
    w, h = SIZE
    c.flat(P["white"], ("rrect", 0, 0, w, 14, 0), ("rrect", 0, h - 14, w, h, 0),
           ("rrect", 0, 0, 14, h, 0), ("rrect", w - 14, 0, w, h, 0))


def _figure(c, admin, outfit, mood, x, height, flip=False, pose="stand"):
    img = full_figure(admin.look, admin.outfits[outfit], mood, size=(round(height * 2 / 3), round(height)), pose=pose)
    if flip:
        img = img.transpose(0)  # mirror left-right
    c.paste(img, x, SIZE[1] + height * 0.04, height=height, anchor="bottom")


def _firework(c, x, y, r, colour):
    import math
    for k in range(14):
        ang = k * 2 * math.pi / 14
        dx, dy = math.cos(ang), math.sin(ang)
        c.stroke([(x + dx * r * 0.35, y + dy * r * 0.35), (x + dx * r * 0.85, y + dy * r * 0.85)], 4, colour)
        c.flat(P["white"], ("ellipse", x + dx * r, y + dy * r, 4, 4))
    c.flat(tint(colour, 0.5), ("ellipse", x, y, 6, 6))


def shop_day(c, admin, rnd, fav):
    sky(c, tint(P["peach"], 0.55), P["cream"], bands=6)
    for x in range(0, 640, 50):
        c.flat(tint(P["peach"], 0.65), ("rrect", x, 0, x + 20, 300, 0))
    c.rrect(60, 40, 300, 220, 14, P["white"], line=4)
    c.flat((190, 225, 250), ("rrect", 76, 56, 284, 204, 6))
    cloud(c, 160, 120, 0.6)
    x = rnd.choice((420, 460))
    _figure(c, admin, 0, "happy", x, 420)
    c.rrect(-10, 330, 650, 480, 8, P["wood"], line=4)
    c.rrect(-10, 320, 650, 346, 10, P["darkwood"], line=4)
    c.emoji("🍱", 200, 300, 96)
    c.emoji(fav[0], 300, 304, 64)
    c.emoji("🍵", 110, 304, 60)


def picnic(c, admin, rnd, fav):
    sky(c, (160, 210, 245), (235, 245, 255), bands=8)
    hills(c, 200, [P["mint"], P["leaf"]], w=640)
    for x, y, s in ((80, 230, 1.0), (560, 220, 1.1), (330, 170, 0.7)):
        tree(c, x, y, s, P["pink"])
    petals(c, 30, seed=rnd.randrange(1000), x1=640, y1=480)
    c.blob(P["red"], ("poly", [(40, 400), (600, 400), (640, 480), (0, 480)]), line=3)
    for x in range(60, 620, 60):
        c.flat(with_alpha(P["white"], 120), ("poly", [(x, 400), (x + 30, 400), (x + 40, 480), (x + 6, 480)]))
    _figure(c, admin, 1, "happy", rnd.choice((250, 380)), 360, pose=rnd.choice(("cheer", "wave")))
    c.emoji("🍙", 120, 430, 60)
    c.emoji(fav[1], 540, 430, 64)


def seaside(c, admin, rnd, fav):
    sky(c, (120, 190, 240), (220, 240, 255), bands=8)
    c.circle(520, 90, 44, (255, 225, 130), outline=None)
    cloud(c, 170, 90, 0.7)
    sea(c, 230, w=640)
    c.flat(P["lemon"], ("ellipse", 320, 470, 420, 130), ("rrect", 0, 440, 640, 480, 0))
    c.emoji("⛵", 470, 250, 60)
    _figure(c, admin, 1, rnd.choice(("happy", "normal")), rnd.choice((210, 300)), 350, flip=True, pose="wave")
    c.emoji("🍉", 470, 420, 70)
    c.emoji("🐚", 560, 450, 40)
    c.emoji(fav[0], 90, 430, 56)


def festival(c, admin, rnd, fav):
    sky(c, (40, 40, 100), (120, 90, 160), bands=10)
    stars(c, 24, 20, 20, 620, 200, seed=rnd.randrange(1000))
    for x, y, r, col in ((140, 90, 56, P["pink"]), (500, 110, 66, P["lemon"]), (330, 60, 40, P["mint"])):
        _firework(c, x, y, r, col)
    for x, y in ((240, 150), (420, 40), (600, 60)):
        c.sparkle(x, y, 12, (255, 240, 180))
    c.stroke([(0, 200), (160, 230), (320, 240), (480, 230), (640, 200)], 3, P["brown"])
    for i, x in enumerate(range(40, 640, 80)):
        c.emoji("🏮", x, 230 + (12 if i % 2 else 0), 44)
    c.flat((70, 60, 100), ("rrect", 0, 400, 640, 480, 0))
    x = rnd.choice((240, 400))
    _figure(c, admin, 2, "happy", x, 360, pose="hold")
    c.emoji(fav[0], x, 480 - 360 * 0.96 + 360 * 392 / 600, 60)
    c.emoji("🍡", 120, 420, 64)
    c.emoji("🎏", 550, 380, 70)


def snow_day(c, admin, rnd, fav):
    sky(c, (190, 210, 235), (240, 245, 255), bands=8)
    hills(c, 220, [P["white"], tint(P["sky"], 0.7)], w=640)
    for x, y, s in ((90, 260, 0.9), (540, 250, 1.0)):
        tree(c, x, y, s, (160, 200, 180))
    flakes = random.Random(rnd.randrange(1000))
    for _ in range(60):
        c.flat(P["white"], ("ellipse", flakes.uniform(0, 640), flakes.uniform(0, 480), 4, 4))
    c.emoji("⛄", 500, 380, 130)
    _figure(c, admin, rnd.choice((0, 1)), rnd.choice(("normal", "happy")), rnd.choice((250, 300)), 360,
            pose=rnd.choice(("stand", "cheer", "wave")))
    c.emoji("🧣", 130, 420, 60)
    c.emoji(fav[1], 380, 440, 52)


SCENES = (shop_day, picnic, seaside, festival, snow_day)


def memory(admin, index):
    """Picture index (0..4) of the administrator's memories."""
    rnd = random.Random(f"{admin.name}{index}")
    c = Canvas(*SIZE, line=4)
    SCENES[index](c, admin, rnd, FAVOURITES[admin.name])
    c.flat(with_alpha(P["white"], 40), ("ellipse", 140, 80, 240, 120))
    _frame(c)
    return c.image()
