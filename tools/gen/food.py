"""Food pictures: the item as it lies in the bento, and its round icon."""
from paint import Canvas, P, shade, tint, with_alpha

SPRITE = 256
ICON = 128
_BASE_SPRITE, _BASE_ICON = 160, 96  # the logical frames the drawings below use
PLATE = {"Carbs": P["lemon"], "Protein": P["peach"], "Vegetables": P["mint"], "Drink": P["sky"]}


def _kimbap(c, cx, cy, size):
    """Three slices of rolled rice and seaweed."""
    r = size * 0.2
    for dx, dy in ((-0.26, 0.12), (0.26, 0.12), (0, -0.18)):
        x, y = cx + dx * size, cy + dy * size
        c.circle(x, y, r, (50, 60, 55), line=2)
        c.flat(P["white"], ("ellipse", x, y, r * 0.8, r * 0.8))
        c.flat((250, 200, 60), ("ellipse", x - r * 0.25, y - r * 0.15, r * 0.22, r * 0.22))
        c.flat((240, 120, 60), ("ellipse", x + r * 0.25, y - r * 0.1, r * 0.2, r * 0.2))
        c.flat((110, 180, 90), ("ellipse", x, y + r * 0.3, r * 0.22, r * 0.2))


HAND_DRAWN = {"Kimbap": _kimbap}


def draw_food(c, food, cx, cy, size):
    """The food itself, centred at (cx, cy), about size wide."""
    if food.name in HAND_DRAWN:
        HAND_DRAWN[food.name](c, cx, cy, size)
        return
    c.emoji(food.glyph, cx, cy, size, tint_to=food.tint or None, amount=0.75 if food.tint else 0)
    if food.badge:
        bx, by, br = cx + size * 0.33, cy + size * 0.3, size * 0.22
        c.circle(bx, by, br, P["white"], outline=shade(PLATE[food.part], 0.3), line=2)
        c.emoji(food.badge, bx, by, br * 1.5)


def food_sprite(food):
    c = Canvas(SPRITE, SPRITE, scale=SPRITE / _BASE_SPRITE)
    c.shadow(80, 136, 52, 10)
    draw_food(c, food, 80, 76, 128)
    return c.image()


def food_icon(food):
    c = Canvas(ICON, ICON, scale=ICON / _BASE_ICON, line=2.5)
    plate = PLATE[food.part]
    c.circle(48, 48, 44, plate, outline=shade(plate, 0.3))
    c.circle(48, 48, 34, tint(plate, 0.55), outline=None)
    c.flat(with_alpha(P["white"], 120), ("chord", 48, 40, 30, 20, 180, 360))
    draw_food(c, food, 48, 47, 66)
    return c.image()
