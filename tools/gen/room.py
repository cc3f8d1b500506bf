"""The mini room: its four backgrounds and the objects placed in it."""
from backdrops import floor_and_wall, stars
from cast import ADMINISTRATORS
from characters import full_figure
from paint import Canvas, P, fit_icon, shade, tint, with_alpha

ROOM_SIZE = (720, 1280)
OBJECT = 256
CHARACTER = (256, 384)
ICON = 128

# category -> folder name under Sprites/MiniRoom
FOLDERS = {"Background": "Backgrounds", "Furniture": "Furniture", "Decoration": "Decorations",
           "Character": "Characters"}
ICON_TILE = {"Background": P["sky"], "Furniture": P["peach"], "Decoration": P["mint"], "Character": P["pink"]}


# ---------------------------------------------------------- backgrounds ----
def _room_window(c, x0, y0, x1, y1, frame, view):
    c.rrect(x0, y0, x1, y1, 16, frame, line=4)
    c.flat(view, ("rrect", x0 + 18, y0 + 18, x1 - 18, y1 - 18, 8))
    c.stroke([((x0 + x1) / 2, y0 + 18), ((x0 + x1) / 2, y1 - 18)], 10, frame)
    c.stroke([(x0 + 18, (y0 + y1) / 2), (x1 - 18, (y0 + y1) / 2)], 10, frame)
    c.flat(with_alpha(P["white"], 80), ("line", [(x0 + 40, y0 + 60), (x0 + 90, y0 + 36)], 10))


def _rug(c, cx, cy, rx, ry, colour):
    c.ellipse(cx, cy, rx, ry, colour, line=4)
    c.flat(tint(colour, 0.4), ("ellipse", cx, cy, rx * 0.72, ry * 0.7))
    c.flat(colour, ("ellipse", cx, cy, rx * 0.45, ry * 0.42))


def room_background(name):
    c = Canvas(*ROOM_SIZE)
    if name == "PinkBedroom":
        floor_and_wall(c, tint(P["pink"], 0.45), P["wood"], 760, stripe=tint(P["pink"], 0.25))
        _room_window(c, 200, 200, 520, 500, P["white"], (190, 225, 250))
        _rug(c, 360, 1000, 260, 110, P["rose"])
    elif name == "GardenRoom":
        floor_and_wall(c, tint(P["mint"], 0.4), tint(P["sage"], 0.2), 760, stripe=tint(P["leaf"], 0.6))
        _room_window(c, 120, 180, 600, 520, P["white"], (200, 240, 200))
        for x, y in ((190, 450), (300, 420), (420, 460), (530, 430)):
            c.emoji("🌷" if x % 220 else "🌻", x, y, 70)
        _rug(c, 360, 1010, 240, 100, P["leaf"])
    elif name == "CabinRoom":
        floor_and_wall(c, tint(P["wood"], 0.25), P["darkwood"], 760)
        for y in range(40, 760, 70):
            c.flat(shade(tint(P["wood"], 0.25), 0.12), ("rrect", 0, y, 720, y + 6, 0))
        _room_window(c, 220, 200, 500, 460, P["darkwood"], (200, 230, 250))
        c.emoji("🌲", 300, 380, 90)
        c.emoji("🌲", 420, 400, 70)
        _rug(c, 360, 1010, 250, 105, P["red"])
    else:  # StarRoom
        floor_and_wall(c, (90, 90, 150), (120, 110, 170), 760, stripe=(100, 100, 162))
        stars(c, 40, 20, 20, 700, 700, seed=11)
        _room_window(c, 220, 200, 500, 480, P["lilac"], (50, 50, 100))
        c.circle(400, 290, 34, (255, 245, 200), outline=None)
        _rug(c, 360, 1010, 250, 105, P["lilac"])
    return c.image()


# ------------------------------------------------------------- objects ------
def _table(c):
    c.rrect(40, 96, 216, 126, 12, P["wood"])
    for x in (60, 186):
        c.rrect(x, 120, x + 14, 226, 6, P["darkwood"])
    c.flat(with_alpha(P["white"], 90), ("rrect", 56, 100, 200, 106, 3))
    c.emoji("🍵", 100, 82, 46)
    c.emoji("🍡", 160, 84, 46)


def _bookshelf(c):
    c.rrect(46, 20, 210, 232, 12, P["darkwood"])
    colours = (P["red"], P["sky"], P["lemon"], P["mint"], P["lilac"], P["coral"], P["blue"])
    for row in range(3):
        y = 34 + row * 66
        c.rrect(60, y, 196, y + 56, 6, shade(P["darkwood"], 0.35), outline=None)
        x = 64
        for k in range(6):
            w = 16 + (row * 7 + k * 5) % 9
            top = y + 10 + (k * 13 + row * 3) % 14
            c.rrect(x, top, x + w, y + 54, 3, colours[(row * 3 + k) % len(colours)], line=2)
            x += w + 4
            if x > 180:
                break


def _armchair(c):
    colour = P["teal"]
    c.blob(colour, ("rrect", 64, 48, 192, 170, 40), ("rrect", 36, 110, 84, 210, 22),
           ("rrect", 172, 110, 220, 210, 22), ("rrect", 60, 140, 196, 206, 20), line=4)
    c.rrect(78, 132, 178, 172, 16, tint(colour, 0.35))
    for x in (56, 190):
        c.rrect(x, 204, x + 12, 230, 4, P["darkwood"])
    c.circle(128, 96, 18, tint(P["lemon"], 0.2))


HAND_DRAWN = {"Table": _table, "Bookshelf": _bookshelf, "Armchair": _armchair}


def room_object(o):
    c = Canvas(OBJECT, OBJECT, line=3.5)
    c.shadow(128, 232, 92, 14)
    if o.name in HAND_DRAWN:
        HAND_DRAWN[o.name](c)
    else:
        c.emoji(o.glyph, 128, 236, 200, anchor="bottom")
    return c.image()


def _admin_of(o):
    return next(a for a in ADMINISTRATORS if o.name == a.name + "Figure")


def room_character(o):
    a = _admin_of(o)
    return full_figure(a.look, a.outfits[1], "happy", size=CHARACTER)


def room_picture(o):
    if o.category == "Background":
        return room_background(o.name)
    if o.category == "Character":
        return room_character(o)
    return room_object(o)


def room_icon(o, picture):
    if o.category == "Background":
        thumb = picture.crop((0, 120, 720, 1160))
    elif o.category == "Character":
        thumb = picture.crop((0, 0, CHARACTER[0], CHARACTER[0]))
    else:
        thumb = picture
    return fit_icon(thumb, ICON, ICON_TILE[o.category], pad=0.1)
