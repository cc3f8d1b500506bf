"""The shop: its interior, its sky and every scenery object (13 slots x 4)."""
from backdrops import cloud, hills, house, petals, sea, sky, stars, tree
from paint import Canvas, P, shade, tint, with_alpha

SCREEN = (720, 1280)
WINDOW_HOLE = (110, 170, 610, 570)  # the part of the interior wall that is open


def shop_sky():
    c = Canvas(*SCREEN)
    sky(c, (150, 205, 245), (230, 245, 255), bands=14)
    for x, y, s in ((150, 220, 1.2), (520, 320, 1.0), (330, 480, 0.8), (600, 150, 0.7)):
        cloud(c, x, y, s)
    return c.image()


def shop_interior():
    c = Canvas(*SCREEN)
    x0, y0, x1, y1 = WINDOW_HOLE
    wall, trim = P["cream"], P["wood"]
    c.flat(wall, ("rrect", 0, 0, 720, 1280, 0))
    for x in range(0, 720, 60):
        c.flat(tint(P["peach"], 0.6), ("rrect", x, 0, x + 24, 700, 0))
    c.flat(trim, ("rrect", 0, 690, 720, 720, 0))
    c.flat(tint(P["wood"], 0.3), ("rrect", 0, 720, 720, 1280, 0))
    for x in range(0, 720, 80):
        c.flat(shade(tint(P["wood"], 0.3), 0.1), ("rrect", x, 720, x + 6, 1280, 0))
    c.flat(shade(trim, 0.2), ("rrect", 0, 0, 720, 28, 0))
    c.draw.rectangle(c.box(x0, y0, x1, y1), fill=(0, 0, 0, 0))
    return c.image()


# ------------------------------------------------------------ the objects --
def bento(style):
    outer, inner, deco = {
        "LacquerBento": (P["red"], P["cream"], None), "WoodenBento": (P["wood"], tint(P["wood"], 0.55), None),
        "SakuraBento": (P["pink"], P["paper"], "🌸"), "PolkaBento": (P["blue"], tint(P["sky"], 0.6), "dots"),
    }[style]
    c = Canvas(360, 270, line=4)
    c.shadow(180, 250, 160, 14)
    c.rrect(12, 12, 348, 248, 34, outer)
    if deco == "dots":
        for x in range(34, 340, 40):
            for y in (26, 234):
                c.flat(P["white"], ("ellipse", x, y, 6, 6))
    for bx0, by0, bx1, by1 in ((32, 32, 176, 126), (188, 32, 328, 126), (32, 136, 176, 228), (188, 136, 328, 228)):
        c.rrect(bx0, by0, bx1, by1, 18, inner, outline=shade(outer, 0.25))
    if deco == "🌸":
        for x, y in ((26, 24), (336, 24), (26, 238), (336, 238)):
            c.emoji("🌸", x, y, 34)
    return c.image()


def register(style):
    body, screen, keys = {
        "ClassicRegister": (P["sage"], (200, 240, 210), P["cream"]),
        "PastelRegister": (P["pink"], (255, 240, 200), P["white"]),
        "RetroRegister": (P["teal"], (250, 230, 160), P["lemon"]),
        "GoldenRegister": (P["gold"], (255, 250, 220), P["cream"]),
    }[style]
    c = Canvas(240, 220, line=3.5)
    c.shadow(120, 206, 110, 10)
    c.rrect(30, 150, 210, 200, 12, shade(body, 0.12))
    c.poly([(40, 160), (200, 160), (186, 70), (54, 70)], body)
    c.rrect(70, 20, 170, 70, 10, shade(body, 0.2))
    c.rrect(80, 28, 160, 60, 6, screen, outline=shade(body, 0.4), line=2)
    for row in range(3):
        for col in range(4):
            x, y = 72 + col * 30, 88 + row * 22
            c.rrect(x, y, x + 20, y + 14, 4, keys, line=2)
    c.rrect(100, 168, 140, 178, 4, shade(body, 0.35), outline=None)
    if style == "GoldenRegister":
        c.sparkle(200, 40, 14)
        c.sparkle(36, 90, 10)
    return c.image()


def counter(style):
    c = Canvas(720, 360, line=4)
    top, front = {
        "WoodCounter": (P["darkwood"], P["wood"]), "BambooCounter": ((150, 180, 90), (200, 220, 140)),
        "TileCounter": (P["blue"], P["paper"]), "MarbleCounter": ((190, 190, 200), (240, 240, 245)),
    }[style]
    c.rrect(20, 50, 700, 360, 10, front, outline=shade(front, 0.3))
    _counter_pattern(c, style, front)
    c.rrect(0, 20, 720, 64, 18, top)
    c.flat(with_alpha(P["white"], 90), ("rrect", 20, 26, 700, 36, 5))
    return c.image()


def _counter_pattern(c, style, front):
    line = shade(front, 0.2)
    if style == "WoodCounter":
        for y in range(110, 360, 60):
            c.flat(line, ("rrect", 24, y, 696, y + 4, 2))
    elif style == "BambooCounter":
        for x in range(50, 700, 54):
            c.flat(line, ("rrect", x, 66, x + 8, 356, 3))
            c.flat(line, ("rrect", x - 20, 200, x + 28, 206, 2))
    elif style == "TileCounter":
        for x in range(20, 700, 56):
            for y in range(64, 360, 56):
                c.rrect(x + 4, y + 4, x + 52, y + 52, 8, tint(P["sky"], 0.5) if (x + y) % 112 else P["paper"],
                        outline=line, line=2)
    else:
        for pts in (((60, 120), (200, 180), (260, 300)), ((400, 90), (470, 200), (640, 260)),
                    ((300, 320), (420, 280), (560, 340))):
            c.stroke(list(pts), 3, (200, 200, 215))


def cup_holder(style):
    c = Canvas(140, 170, line=3)
    c.shadow(70, 160, 56, 8)
    if style == "BambooCupHolder":
        for x, h in ((44, 40), (68, 24), (94, 34)):
            c.stroke([(x, 70), (x + 6, h)], 5, P["wood"])
        c.rrect(26, 70, 114, 156, 16, (150, 190, 100))
        for y in (96, 128):
            c.flat(shade((150, 190, 100), 0.2), ("rrect", 28, y, 112, y + 5, 2))
    elif style == "MugRack":
        c.rrect(64, 20, 76, 156, 5, P["darkwood"])
        c.rrect(24, 144, 116, 158, 6, P["darkwood"])
        for x, y, col in ((36, 60, P["coral"]), (104, 88, P["sky"]), (36, 116, P["lemon"])):
            c.rrect(x - 18, y - 16, x + 18, y + 18, 8, col)
            c.arc(x + (20 if x < 70 else -20), y, 9, 9, 0, 360, 4, shade(col, 0.3))
    elif style == "PastelCupHolder":
        for i in range(3):
            c.poly([(44 + i * 4, 30 + i * 14), (96 - i * 4, 30 + i * 14), (90, 90), (50, 90)], P["white"])
        c.rrect(28, 84, 112, 156, 18, P["pink"])
        c.emoji("💗", 70, 120, 28)
    else:
        for i, col in enumerate((P["red"], P["blue"], P["leaf"], P["gold"])):
            x = 44 + i * 17
            c.stroke([(x, 96), (x - 8 + i * 5, 22)], 6, col)
        c.rrect(28, 60, 112, 156, 20, with_alpha(P["sky"], 150), outline=shade(P["sky"], 0.3))
        c.flat(with_alpha(P["white"], 140), ("rrect", 38, 72, 48, 140, 4))
    return c.image()


def curtains(style):
    c = Canvas(640, 480, line=4)
    if style == "NorenCurtains":
        for i in range(4):
            x = 20 + i * 152
            c.rrect(x, 30, x + 144, 230, 10, P["navy"])
        c.circle(320, 130, 46, P["white"], outline=None)
        c.emoji("🍱", 320, 130, 56)
        c.rrect(6, 10, 634, 40, 12, P["darkwood"])
        return c.image()
    cloth = {"PinkCurtains": P["pink"], "BlueCurtains": P["sky"], "LaceCurtains": P["paper"]}[style]
    for side in (-1, 1):
        edge, inner = 320 - side * 320, 320 - side * 150   # outer and inner edge of the drape at the top
        tie_in, hem_in = 320 - side * 250, 320 - side * 190
        c.blob(cloth, ("poly", [(edge, 40), (inner, 40), (tie_in, 310), (hem_in, 470), (edge, 470)]))
        for k in (0.25, 0.5, 0.75):
            top = edge + (inner - edge) * k
            c.flat(shade(cloth, 0.12), ("line", [(top, 70), (edge + (tie_in - edge) * k, 300)], 5))
        c.rrect(min(edge, tie_in) - 4, 298, max(edge, tie_in) + 4, 322, 10, shade(cloth, 0.25), line=2)
    c.rrect(0, 10, 640, 90, 30, cloth)
    if style == "LaceCurtains":
        for x in range(30, 640, 46):
            c.circle(x, 92, 18, P["paper"])
    c.rrect(0, 4, 640, 24, 10, P["darkwood"])
    return c.image()


def decoration(style):
    glyph = {"PottedPlant": "🪴", "FlowerBouquet": "💐", "Kadomatsu": "🎍", "TanabataTree": "🎋"}[style]
    c = Canvas(200, 260)
    c.shadow(100, 246, 80, 10)
    if style == "FlowerBouquet":
        c.rrect(62, 150, 138, 244, 24, P["sky"], line=3.5)
    c.emoji(glyph, 100, 246 if style != "FlowerBouquet" else 160, 190, anchor="bottom")
    return c.image()


def hashi(style):
    stick, tip, rest = {
        "WoodenHashi": (P["wood"], P["darkwood"], P["sage"]), "RedHashi": (P["red"], P["ink"], P["white"]),
        "SakuraHashi": (P["pink"], P["rose"], P["white"]), "GoldHashi": (P["ink"], P["gold"], P["gold"]),
    }[style]
    c = Canvas(220, 70, line=2.5)
    c.shadow(110, 60, 96, 6)
    for dy in (-8, 8):
        c.blob(stick, ("line", [(20, 30 + dy), (200, 34 + dy * 0.5)], 9))
        c.stroke([(20, 30 + dy), (46, 31 + dy * 0.95)], 9, tip)
    c.ellipse(170, 48, 20, 10, rest)
    if style == "SakuraHashi":
        c.emoji("🌸", 60, 24, 20)
    return c.image()


def napkin(style):
    c = Canvas(180, 180, line=3)
    base = {"WhiteNapkin": P["paper"], "CheckNapkin": P["white"], "DotNapkin": P["lemon"],
            "SakuraNapkin": tint(P["pink"], 0.4)}[style]
    c.shadow(92, 166, 70, 8)
    c.rrect(20, 20, 160, 160, 14, base)
    if style == "CheckNapkin":
        for i in range(20, 160, 28):
            c.flat(with_alpha(P["red"], 90), ("rrect", i, 22, i + 14, 158, 0), ("rrect", 22, i, 158, i + 14, 0))
    elif style == "DotNapkin":
        for x in range(36, 160, 30):
            for y in range(36, 160, 30):
                c.flat(P["white"], ("ellipse", x, y, 6, 6))
    elif style == "SakuraNapkin":
        for x, y in ((50, 50), (130, 70), (70, 130), (130, 135)):
            c.emoji("🌸", x, y, 28)
    c.poly([(20, 20), (160, 20), (20, 160)], shade(base, 0.08), line=3)
    c.flat(with_alpha(P["white"], 120), ("line", [(30, 140), (140, 30)], 3))
    return c.image()


def retail(style):
    c = Canvas(260, 320, line=3.5)
    c.shadow(130, 310, 120, 10)
    goods = {"SnackShelf": ("🍘", "🍙", "🍡"), "CandyJars": ("🍬", "🍭", "🍫"),
             "DrinkFridge": ("🥤", "🧃", "🥛"), "PlantShelf": ("🪴", "🌵", "🌿")}[style]
    body = P["sky"] if style == "DrinkFridge" else P["wood"]
    c.rrect(20, 20, 240, 304, 18, body)
    for row in range(3):
        y = 36 + row * 90
        c.rrect(34, y, 226, y + 78, 10, P["paper"] if style != "DrinkFridge" else (225, 245, 255),
                outline=shade(body, 0.3), line=2.5)
        for k in range(3):
            if style == "CandyJars":
                c.rrect(48 + k * 62, y + 14, 92 + k * 62, y + 74, 12, with_alpha(P["white"], 190),
                        outline=shade(P["sky"], 0.3), line=2)
            c.emoji(goods[(row + k) % 3], 70 + k * 62, y + 46, 46)
    if style == "DrinkFridge":
        c.flat(with_alpha(P["white"], 90), ("line", [(60, 40), (110, 290)], 10))
        c.rrect(212, 130, 222, 200, 4, P["grey"], line=2)
    return c.image()


def table_cloth(style):
    c = Canvas(720, 110, line=3)
    base = {"PlainCloth": P["cream"], "GinghamCloth": P["white"], "FloralCloth": tint(P["mint"], 0.3),
            "WaveCloth": P["navy"]}[style]
    parts = [("rrect", 0, 0, 720, 70, 6)] + [("ellipse", x, 70, 30, 26) for x in range(30, 720, 60)]
    c.blob(base, *parts)
    if style == "GinghamCloth":
        for x in range(0, 720, 40):
            c.flat(with_alpha(P["red"], 80), ("rrect", x, 2, x + 20, 68, 0))
        c.flat(with_alpha(P["red"], 80), ("rrect", 0, 22, 720, 44, 0))
    elif style == "FloralCloth":
        for x in range(40, 720, 80):
            c.emoji("🌼" if x % 160 else "🌷", x, 36, 34)
    elif style == "WaveCloth":
        for x in range(0, 760, 60):
            for r in (28, 18, 8):
                c.arc(x, 70, r, r, 180, 360, 3, P["white"])
    return c.image()


def window(style):
    c = Canvas(520, 420, line=5)
    frame = {"SquareWindow": P["white"], "RoundWindow": P["wood"], "ShojiWindow": P["darkwood"],
             "ArchWindow": P["sage"]}[style]
    glass = with_alpha((220, 240, 255), 40)
    if style == "RoundWindow":
        c.circle(260, 210, 200, frame)
        c.draw.ellipse(c.box(84, 34, 436, 386), fill=glass)
        c.stroke([(260, 34), (260, 386)], 10, frame)
        c.stroke([(84, 210), (436, 210)], 10, frame)
    elif style == "ArchWindow":
        c.blob(frame, ("ellipse", 260, 180, 230, 170), ("rrect", 30, 170, 490, 410, 10))
        c.draw.ellipse(c.box(56, 36, 464, 324), fill=glass)
        c.draw.rectangle(c.box(56, 180, 464, 386), fill=glass)
        c.stroke([(260, 36), (260, 386)], 10, frame)
    else:
        c.rrect(10, 10, 510, 410, 18, frame)
        c.draw.rectangle(c.box(36, 36, 484, 384), fill=glass)
        bars = 4 if style == "ShojiWindow" else 2
        for i in range(1, bars):
            x = 36 + i * 448 / bars
            c.stroke([(x, 36), (x, 384)], 8 if bars == 2 else 6, frame)
        for i in range(1, bars if style == "ShojiWindow" else 2):
            y = 36 + i * 348 / (bars if style == "ShojiWindow" else 2)
            c.stroke([(36, y), (484, y)], 8 if bars == 2 else 6, frame)
    c.flat(with_alpha(P["white"], 70), ("line", [(120, 80), (180, 60)], 10), ("line", [(110, 120), (150, 104)], 8))
    return c.image()


def window_decoration(style):
    c = Canvas(560, 160, line=3)
    c.stroke([(10, 20), (140, 52), (280, 62), (420, 52), (550, 20)], 3, P["brown"])
    points = [(40 + i * 60, 28 + 34 * (1 - ((i - 4) / 4.5) ** 2)) for i in range(9)]
    if style == "Bunting":
        cols = (P["pink"], P["lemon"], P["mint"], P["sky"], P["lilac"])
        for i, (x, y) in enumerate(points):
            c.poly([(x - 24, y), (x + 24, y), (x, y + 50)], cols[i % 5])
    else:
        glyph = {"PaperLanterns": "🏮", "FlowerGarland": "🌸", "WindChimes": "🎐"}[style]
        for i, (x, y) in enumerate(points):
            if style == "FlowerGarland" or i % 2 == 0:
                c.stroke([(x, y), (x, y + 16)], 2, P["brown"])
                c.emoji("🌼" if style == "FlowerGarland" and i % 2 else glyph, x, y + 48, 64, anchor="center")
    return c.image()


def world_background(style):
    c = Canvas(*SCREEN)
    if style == "StarryNight":
        sky(c, (40, 40, 90), (110, 100, 170), bands=14)
        stars(c, 60, 0, 0, 720, 700, seed=7)
        c.circle(560, 260, 50, (255, 245, 200), outline=None)
        c.circle(540, 250, 44, (110, 100, 170), outline=None)
        hills(c, 470, [(70, 80, 130), (60, 70, 110)])
        for x in (120, 300, 480):
            house(c, x, 540, 0.9, (90, 90, 140), (70, 60, 110))
        return c.image()
    if style == "Seaside":
        sea(c, 420)
        c.circle(520, 300, 60, (255, 220, 120), outline=None)
        c.flat(P["lemon"], ("ellipse", 200, 640, 420, 140), ("rrect", 0, 620, 720, 1280, 0))
        c.emoji("⛵", 380, 440, 70)
        return c.image()
    hills(c, 400, [P["mint"], P["leaf"]])
    if style == "CherryPark":
        for x, y, s in ((110, 470, 1.3), (330, 440, 1.0), (560, 480, 1.4)):
            tree(c, x, y, s, P["pink"])
        petals(c, 40, seed=3, y1=700)
    else:
        for x, wall, roof in ((100, P["peach"], P["red"]), (280, P["lemon"], P["blue"]),
                              (460, P["lilac"], P["plum"]), (630, P["mint"], P["darkwood"])):
            house(c, x, 500, 1.0, wall, roof)
        tree(c, 190, 540, 0.8, P["leaf"])
        tree(c, 550, 550, 0.8, P["leaf"])
    return c.image()


DRAWERS = {
    "Bento": bento, "CashRegister": register, "Counter": counter, "CupHolder": cup_holder, "Curtains": curtains,
    "Decoration": decoration, "Hashi": hashi, "Napkin": napkin, "Retail": retail, "TableCloth": table_cloth,
    "Window": window, "WindowDecoration": window_decoration, "WorldBackground": world_background,
}


def scenery_picture(s):
    return DRAWERS[s.category](s.name)
