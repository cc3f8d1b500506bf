"""Interface art: the shop backdrop, the bento and order widgets, panels,
buttons, small symbols, the side-button icons and the loading screen.

Panels and buttons are drawn for 9-slice scaling: their corners and edges lie
inside a border of NINE_SLICE[name] pixels on each side, and the middle is one
flat colour, so they stretch to any size without distortion.
"""
from backdrops import cloud, hills, house, sky, stars, tree
from paint import Canvas, P, fit_icon, mix, shade, tint, with_alpha
from shop import SCREEN, WINDOW_HOLE, shop_interior, shop_sky

ICON = 128

# name -> border in pixels (left = right = top = bottom) for 9-slice scaling
NINE_SLICE = {}

PANEL_COLOURS = {"Cream": P["cream"], "Pink": tint(P["pink"], 0.45), "Blue": tint(P["sky"], 0.45),
                 "Mint": tint(P["mint"], 0.4)}
BUTTON_COLOURS = {"Pink": P["rose"], "Mint": P["leaf"], "Sky": P["blue"], "Lemon": P["apricot"],
                  "Lilac": P["plum"], "Grey": (170, 170, 185)}


# ------------------------------------------------------------ backdrop -----
def shop_sky_evening():
    c = Canvas(*SCREEN)
    sky(c, (110, 90, 170), (255, 180, 140), bands=14)
    c.circle(520, 520, 70, (255, 210, 140), outline=None)
    stars(c, 18, 0, 0, 720, 260, seed=5)
    for x, y, s in ((160, 300, 1.0), (560, 200, 0.7)):
        cloud(c, x, y, s, (255, 200, 190))
    return c.image()


def shop_interior_evening():
    day = shop_interior()
    c = Canvas(*SCREEN)
    c.img.alpha_composite(day.resize(c.img.size))
    layer = Canvas(*SCREEN)
    layer.flat((255, 170, 90, 50), ("rrect", 0, 0, 720, 1280, 0))
    x0, y0, x1, y1 = WINDOW_HOLE
    layer.draw.rectangle(layer.box(x0, y0, x1, y1), fill=(0, 0, 0, 0))
    c.img.alpha_composite(layer.img)
    for x in (40, 680):  # two warm wall lamps
        c.flat((255, 230, 160, 70), ("ellipse", x, 140, 70, 70))
        c.circle(x, 140, 22, (255, 225, 150))
    return c.image()


# ---------------------------------------------------------------- sign -----
def sign(open_):
    c = Canvas(320, 220, line=4)
    c.stroke([(80, 80), (160, 10), (240, 80)], 5, P["brown"])
    c.circle(160, 12, 9, P["gold"])
    board = P["leaf"] if open_ else P["rose"]
    c.rrect(20, 70, 300, 206, 30, board)
    c.rrect(34, 84, 286, 192, 22, tint(board, 0.6), outline=None)
    # No words on the board: the scene writes them, in the player's language.
    c.emoji("🌸" if open_ else "🌙", 282, 80, 48)
    return c.image()


# --------------------------------------------------------------- bento -----
BENTO_SIZE = (480, 360)
# compartment -> box inside the bento box (same coordinates as BENTO_SIZE)
COMPARTMENTS = {"Carbs": (30, 30, 236, 170), "Protein": (244, 30, 450, 170),
                "Vegetables": (30, 178, 236, 318), "Drink": (244, 178, 450, 318)}
COMPARTMENT_COLOURS = {"Carbs": P["lemon"], "Protein": P["peach"], "Vegetables": P["mint"], "Drink": P["sky"]}


def bento_box():
    c = Canvas(*BENTO_SIZE, line=5)
    c.shadow(240, 340, 220, 16)
    c.rrect(10, 10, 470, 336, 40, P["red"])
    c.flat(with_alpha(P["white"], 70), ("rrect", 30, 16, 450, 26, 5))
    c.rrect(24, 24, 456, 324, 28, shade(P["red"], 0.25), outline=None)
    for part, (x0, y0, x1, y1) in COMPARTMENTS.items():  # the empty compartments, seen when nothing covers them
        c.rrect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, 22, tint(P["red"], 0.75), outline=shade(P["red"], 0.1), line=3)
    c.circle(240, 174, 10, P["gold"], line=2)
    return c.image()


def compartment(part):
    x0, y0, x1, y1 = COMPARTMENTS[part]
    w, h = x1 - x0, y1 - y0
    col = tint(COMPARTMENT_COLOURS[part], 0.35)
    c = Canvas(round(w), round(h), line=4)
    c.rrect(3, 3, w - 3, h - 3, 22, col, outline=shade(col, 0.25))
    c.flat(with_alpha(P["white"], 80), ("rrect", 14, 10, w - 14, 22, 6))
    return c.image()


# --------------------------------------------------------------- order -----
def order_window():
    c = Canvas(640, 300, line=5)
    col = P["paper"]
    c.blob(col, ("rrect", 10, 10, 630, 250, 44), ("poly", [(70, 240), (130, 240), (60, 292)]))
    c.rrect(26, 26, 614, 62, 16, tint(P["pink"], 0.4), outline=None)
    for x in range(60, 600, 90):
        c.emoji("🌸", x, 44, 22)
    return c.image()


def order_slot():
    c = Canvas(144, 144, line=4)
    c.circle(72, 72, 64, P["white"], outline=shade(P["cream"], 0.35))
    c.circle(72, 72, 52, tint(P["cream"], 0.3), outline=None)
    c.flat(with_alpha(P["white"], 160), ("chord", 72, 60, 46, 30, 180, 360))
    return c.image()


def timer_bar(fill):
    c = Canvas(400, 48, line=3)
    if fill:
        c.rrect(4, 4, 396, 44, 20, P["leaf"])
        c.flat(with_alpha(P["white"], 110), ("rrect", 16, 10, 384, 18, 4))
    else:
        c.rrect(2, 2, 398, 46, 22, (120, 100, 120), outline=P["ink"])
        c.flat((90, 72, 90), ("rrect", 8, 8, 392, 40, 17))
    NINE_SLICE["TimerBarFill" if fill else "TimerBarBack"] = 22
    return c.image()


# ------------------------------------------------------ panels, buttons -----
def panel(colour):
    c = Canvas(192, 192, line=5)
    c.rrect(6, 6, 186, 186, 40, colour, outline=shade(colour, 0.3))
    c.flat(with_alpha(P["white"], 140), ("rrect", 22, 16, 170, 24, 4))
    return c.image()


def button(colour):
    c = Canvas(240, 104, line=4)
    c.rrect(6, 14, 234, 98, 34, shade(colour, 0.3), outline=None)
    c.rrect(6, 6, 234, 90, 34, colour, outline=shade(colour, 0.3))
    c.flat(with_alpha(P["white"], 110), ("rrect", 30, 14, 210, 28, 7))
    return c.image()


def round_button(colour, symbol):
    c = Canvas(ICON, ICON, line=4)
    c.circle(64, 70, 56, shade(colour, 0.3), outline=None)
    c.circle(64, 62, 56, colour, outline=shade(colour, 0.3))
    c.flat(with_alpha(P["white"], 110), ("chord", 64, 42, 38, 22, 180, 360))
    ink = P["white"]
    if symbol == "left":
        c.stroke([(76, 34), (44, 62), (76, 90)], 14, ink)
    elif symbol == "right":
        c.stroke([(52, 34), (84, 62), (52, 90)], 14, ink)
    elif symbol == "close":
        c.stroke([(42, 40), (86, 84)], 14, ink)
        c.stroke([(86, 40), (42, 84)], 14, ink)
    return c.image()


# ------------------------------------------------------------- symbols -----
def lock_overlay():
    c = Canvas(ICON, ICON, line=4)
    c.rrect(2, 2, 126, 126, 30, (70, 52, 66, 120), outline=None)
    c.arc(64, 56, 24, 26, 180, 360, 10, P["grey"])
    c.stroke([(40, 56), (40, 64)], 10, P["grey"])
    c.stroke([(88, 56), (88, 64)], 10, P["grey"])
    c.rrect(30, 60, 98, 112, 12, P["gold"])
    c.circle(64, 82, 8, shade(P["gold"], 0.5), outline=None)
    c.rrect(60, 84, 68, 100, 3, shade(P["gold"], 0.5), outline=None)
    return c.image()


def price_tag():
    c = Canvas(220, 88, line=4)
    col = P["lemon"]
    c.blob(col, ("rrect", 40, 8, 212, 80, 20), ("poly", [(44, 8), (8, 44), (44, 80)]))
    c.circle(38, 44, 8, P["white"])
    NINE_SLICE["PriceTag"] = 30
    return c.image()


def coin():
    c = Canvas(96, 96, line=4)
    c.circle(48, 50, 42, shade(P["gold"], 0.2))
    c.circle(48, 46, 42, P["gold"])
    c.circle(48, 46, 30, tint(P["gold"], 0.3), outline=shade(P["gold"], 0.25), line=3)
    c.text("¥", 48, 46, 40, shade(P["gold"], 0.4))
    c.sparkle(70, 24, 10)
    return c.image()


def heart():
    c = Canvas(96, 96, line=4)
    c.blob(P["rose"], ("ellipse", 32, 36, 24, 24), ("ellipse", 64, 36, 24, 24),
           ("poly", [(10, 44), (86, 44), (48, 86)]))
    c.flat(with_alpha(P["white"], 170), ("ellipse", 28, 30, 8, 6))
    return c.image()


def angry_mark():
    c = Canvas(96, 96, line=3)
    red = P["red"]
    for ang in range(4):
        # four bent strokes meeting around the centre: the classic "vein" mark
        pts = {0: [(20, 40), (40, 40), (40, 20)], 1: [(56, 20), (56, 40), (76, 40)],
               2: [(76, 56), (56, 56), (56, 76)], 3: [(40, 76), (40, 56), (20, 56)]}[ang]
        c.blob(red, ("line", pts, 12), line=3)
    return c.image()


def tick():
    """The mark of an ordered item already in the bento: a white tick on a green badge."""
    c = Canvas(96, 96, line=4)
    c.circle(48, 48, 40, P["leaf"])
    c.blob(P["white"], ("line", [(28, 50), (42, 64), (70, 34)], 12), line=2)
    return c.image()


def cross():
    """The mark of an item the order does not ask for: a white cross on a red badge."""
    c = Canvas(96, 96, line=4)
    c.circle(48, 48, 40, P["red"])
    c.blob(P["white"], ("line", [(32, 32), (64, 64)], 12), ("line", [(64, 32), (32, 64)], 12), line=2)
    return c.image()


def star():
    c = Canvas(96, 96, line=4)
    import math
    pts = []
    for i in range(10):
        r = 42 if i % 2 == 0 else 19
        a = math.pi / 2 + i * math.pi / 5
        pts.append((48 + r * math.cos(a), 52 - r * math.sin(a)))
    c.poly(pts, P["gold"])
    c.flat(with_alpha(P["white"], 150), ("ellipse", 40, 36, 7, 5))
    return c.image()


def pointing_hand():
    c = Canvas(ICON, ICON)
    c.emoji("👆", 64, 64, 116)
    return c.image()


# -------------------------------------------------------- side icons ------
SIDE_ICONS = {
    "IconAdministrators": ("🧑‍🍳", P["pink"]), "IconGallery": ("🖼️", P["lilac"]),
    "IconShop": ("🏪", P["peach"]), "IconMiniRoom": ("🏠", P["mint"]),
    "IconRelaxedBento": ("🍱", P["lemon"]), "IconSettings": ("⚙️", P["grey"]),
    "IconScreenshot": ("📷", P["sky"]), "IconDifficulty": ("🌶️", P["coral"]),
}


def side_icon(name):
    from paint import emoji_glyph
    glyph, bg = SIDE_ICONS[name]
    return fit_icon(emoji_glyph(glyph), ICON, tint(bg, 0.2), pad=0.18)


# ---------------------------------------------------- loading screen ------
def loading_background():
    c = Canvas(*SCREEN)
    sky(c, (255, 214, 224), (255, 244, 230), bands=16)
    for x, y, s in ((140, 220, 1.1), (560, 340, 0.9), (360, 120, 0.7)):
        cloud(c, x, y, s)
    hills(c, 880, [P["mint"], P["leaf"]])
    for x, y, s in ((110, 960, 1.3), (610, 980, 1.2)):
        tree(c, x, y, s, P["pink"])
    house(c, 360, 1010, 1.6, P["cream"], P["rose"])
    for i in range(6):  # a striped shop awning over the door
        x = 300 + i * 20
        c.flat(P["rose"] if i % 2 else P["white"], ("rrect", x, 966, x + 20, 996, 0))
    c.blob(P["white"], *[("ellipse", 310 + i * 20, 996, 10, 8) for i in range(6)], outline=None)
    c.emoji("🐤", 420, 846, 70)
    petal_rnd = __import__("random").Random(9)
    for _ in range(24):
        c.flat(P["pink"], ("ellipse", petal_rnd.uniform(0, 720), petal_rnd.uniform(500, 1200), 7, 4))
    c.emoji("🍱", 360, 1125, 90)
    return c.image()


def logo():
    c = Canvas(640, 320, line=5)
    c.blob(P["white"], ("rrect", 20, 40, 620, 290, 80), outline=shade(P["pink"], 0.3))
    c.text("Kotori", 320, 120, 96, P["rose"], outline=P["white"], line=8)
    c.text("Bento", 320, 220, 96, P["apricot"], outline=P["white"], line=8)
    c.emoji("🐤", 560, 70, 96)
    c.emoji("🍱", 86, 250, 90)
    return c.image()


# ------------------------------------------------- breaks and news -------
def pattern_dots():
    """A seamless tile of soft dots and tiny flowers, scrolled behind the sponsor break and the news."""
    c = Canvas(120, 120)
    c.flat(with_alpha(P["white"], 70), ("rrect", 0, 0, 120, 120, 0))
    for x, y in ((0, 0), (120, 0), (0, 120), (120, 120), (60, 60)):  # corners meet across tiles
        c.flat(with_alpha(P["pink"], 150), ("ellipse", x, y, 11, 11))
    for x, y in ((60, 0), (60, 120), (0, 60), (120, 60)):
        c.flat(with_alpha(P["apricot"], 120), ("ellipse", x, y, 6, 6))
    return c.image()


def news_banner():
    """The news screen's picture: the shop's front with a new dish and a ribbon."""
    c = Canvas(600, 250, line=4)
    sky(c, (255, 222, 232), (255, 246, 232), bands=10)
    cloud(c, 110, 70, 0.7)
    cloud(c, 500, 50, 0.5)
    hills(c, 215, [P["mint"], P["leaf"]])
    house(c, 300, 215, 1.0, P["cream"], P["rose"])
    c.emoji("🍈", 118, 170, 76)
    c.emoji("🥤", 486, 170, 70)
    c.rrect(170, 12, 430, 62, 24, P["rose"], outline=shade(P["rose"], 0.3))  # the scene writes "NEW!" on it
    c.emoji("🐤", 404, 120, 44)
    return c.image()


def all_pictures():
    """(asset name, picture) for every interface picture."""
    out = [("ShopSkyDay", shop_sky()), ("ShopSkyEvening", shop_sky_evening()),
           ("ShopInteriorDay", shop_interior()), ("ShopInteriorEvening", shop_interior_evening()),
           ("SignOpen", sign(True)), ("SignClosed", sign(False)), ("BentoBox", bento_box())]
    out += [(f"BentoCompartment{part}", compartment(part)) for part in COMPARTMENTS]
    out += [("OrderWindow", order_window()), ("OrderSlot", order_slot()),
            ("TimerBarBack", timer_bar(False)), ("TimerBarFill", timer_bar(True))]
    for name, col in PANEL_COLOURS.items():
        out.append((f"Panel{name}", panel(col)))
        NINE_SLICE[f"Panel{name}"] = 48
    for name, col in BUTTON_COLOURS.items():
        out.append((f"Button{name}", button(col)))
        NINE_SLICE[f"Button{name}"] = 40
    out += [("ArrowLeft", round_button(P["blue"], "left")), ("ArrowRight", round_button(P["blue"], "right")),
            ("ButtonClose", round_button(P["rose"], "close")),
            ("LockOverlay", lock_overlay()), ("PriceTag", price_tag()), ("Coin", coin()), ("Heart", heart()),
            ("AngryMark", angry_mark()), ("Star", star()), ("PointingHand", pointing_hand()),
            ("Tick", tick()), ("Cross", cross())]
    out += [(name, side_icon(name)) for name in SIDE_ICONS]
    out += [("LoadingBackground", loading_background()), ("Logo", logo())]
    out += [("PatternDots", pattern_dots()), ("NewsBanner", news_banner())]
    return out
