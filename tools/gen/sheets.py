"""Contact sheets of the content pack (docs/content/*.png): every picture of a
kind in one labelled grid, for reviewing the art at a glance."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import catalogue as cat
from cast import ADMINISTRATORS, CUSTOMERS

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
BG = (246, 240, 236, 255)
CHECK = ((236, 230, 226, 255), (250, 246, 242, 255))


def _find(assets, name):
    hits = list(assets.rglob(f"{name}.png"))
    return Image.open(hits[0]).convert("RGBA")


def _checker(w, h, step=16):
    img = Image.new("RGBA", (w, h), CHECK[0])
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range(0, w, step):
            if (x // step + y // step) % 2:
                d.rectangle([x, y, x + step - 1, y + step - 1], fill=CHECK[1])
    return img


def grid(assets, cells, cols, cell=(160, 160), label_h=22, title=None):
    """cells: (label, [asset names shown side by side in the cell])."""
    font = ImageFont.truetype(FONT, 14)
    title_font = ImageFont.truetype(FONT, 24)
    top = 44 if title else 0
    rows = (len(cells) + cols - 1) // cols
    cw, ch = cell
    sheet = Image.new("RGBA", (cols * (cw + 8) + 8, top + rows * (ch + label_h + 8) + 8), BG)
    d = ImageDraw.Draw(sheet)
    if title:
        d.text((12, 10), title, font=title_font, fill=(90, 60, 80))
    for i, (label, names) in enumerate(cells):
        x = 8 + (i % cols) * (cw + 8)
        y = top + 8 + (i // cols) * (ch + label_h + 8)
        sheet.alpha_composite(_checker(cw, ch), (x, y))
        part = cw // len(names)
        for k, name in enumerate(names):
            img = _find(assets, name)
            img.thumbnail((part - 4, ch - 4), Image.LANCZOS)
            sheet.alpha_composite(img, (x + k * part + (part - img.width) // 2, y + (ch - img.height) // 2))
        f = font
        for size in (13, 12, 11, 10, 9):
            if d.textlength(label, font=f) <= cw - 4:
                break
            f = ImageFont.truetype(FONT, size)
        d.text((x + cw / 2, y + ch + 3), label, font=f, fill=(90, 60, 80), anchor="ma")
    return sheet


def write(assets, out):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    sheets = {}
    for menu in ("Japanese", "Korean", "Chinese"):
        foods = [f for f in cat.FOODS if f.menu == menu]
        sheets[f"food{menu}"] = grid(assets, [(f.name, [cat.picture_name(f.name), cat.icon_name(f.name)])
                                              for f in foods], 6, (200, 110), title=f"{menu} menu")
    sheets["customers"] = grid(assets, [(f"{c.name} (level {c.level})", list(cat.customer_faces(c)))
                                        for c in CUSTOMERS], 4, (330, 110), title="Customers: normal, happy, sad")
    sheets["administrators"] = grid(
        assets, [(a.name, [cat.outfit_assets(a.name, k)[j] for k in range(3) for j in (1, 0)])
                 for a in ADMINISTRATORS], 2, (560, 150), title="Administrators: outfits 0, 1, 2 (figure, portrait)")
    sheets["gallery"] = grid(assets, [(a.name, cat.memory_names(a)) for a in ADMINISTRATORS], 1, (900, 136),
                             title="Gallery memories")
    sheets["scenery"] = grid(assets, [(s.name, [cat.picture_name(s.name), cat.icon_name(s.name)])
                                      for s in cat.SCENERY], 8, (190, 110), title="Shop scenery (picture, icon)")
    sheets["miniroom"] = grid(assets, [(o.name, [cat.picture_name(o.name), cat.icon_name(o.name)])
                                       for o in cat.ROOM_OBJECTS], 8, (190, 110), title="Mini room (picture, icon)")
    ui = sorted(p.stem for p in (assets / "Sprites" / "UI").glob("*.png"))
    sheets["ui"] = grid(assets, [(n, [n]) for n in ui], 8, (150, 130), title="Interface")
    for name, img in sheets.items():
        img.convert("RGB").save(out / f"{name}.png", optimize=True)
    return sorted(sheets)
