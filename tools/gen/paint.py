"""Drawing helpers shared by every picture of the content pack.

Pictures are drawn on a supersampled canvas in logical pixels and scaled down
once at the end, which gives smooth edges. Shapes get a soft outline: a blob
is drawn twice, first grown by the outline width in a darker shade of its fill,
then in its fill, so that overlapping parts of one blob share one outline.
"""
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFont

SS = 3  # supersampling factor
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_NATIVE = 109  # the only size the colour emoji font renders
FONT_BOLD = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
AUTO = "auto"

# The pastel palette every picture draws from.
P = {
    "cream": (255, 246, 228), "paper": (255, 252, 244), "white": (255, 255, 255),
    "pink": (255, 182, 193), "rose": (247, 140, 162), "peach": (255, 204, 170),
    "coral": (255, 150, 130), "apricot": (255, 190, 120), "lemon": (255, 236, 150),
    "mint": (176, 230, 200), "leaf": (130, 200, 140), "sage": (170, 200, 160),
    "sky": (170, 215, 245), "blue": (120, 170, 230), "navy": (70, 90, 150),
    "lilac": (205, 180, 235), "plum": (150, 110, 170), "wood": (214, 164, 116),
    "darkwood": (160, 110, 75), "brown": (120, 80, 60), "grey": (200, 200, 210),
    "ink": (70, 52, 66), "red": (232, 90, 90), "gold": (250, 200, 80),
    "teal": (110, 200, 200), "night": (60, 60, 110),
}


def mix(a, b, t):
    """Blend colour a towards b by t (0..1); keeps a's alpha when given."""
    out = tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))
    return out + tuple(a[3:4])


def shade(c, t=0.35):
    """A darker shade of c (the outline colour of a fill)."""
    return mix(c, (60, 40, 55), t)


def tint(c, t=0.5):
    """A lighter tint of c."""
    return mix(c, (255, 255, 255), t)


def with_alpha(c, a):
    return tuple(c[:3]) + (a,)


@lru_cache(maxsize=None)
def _font(path, px):
    return ImageFont.truetype(path, px)


@lru_cache(maxsize=None)
def emoji_glyph(text):
    """The emoji (or emoji sequence) rendered at native size, cropped."""
    font = _font(EMOJI_FONT, EMOJI_NATIVE)
    layer = Image.new("RGBA", (EMOJI_NATIVE * 3 * max(1, len(text) // 2), 160))
    ImageDraw.Draw(layer).text((4, 4), text, font=font, embedded_color=True)
    return layer.crop(layer.getbbox())


def tinted(img, colour, amount):
    """Multiply an image's colours towards a tint, keeping its alpha."""
    rgb = img.convert("RGB")
    multiplied = ImageChops.multiply(rgb, Image.new("RGB", img.size, colour[:3]))
    out = Image.blend(rgb, multiplied, amount)
    out.putalpha(img.getchannel("A"))
    return out


class Canvas:
    """A supersampled RGBA drawing surface in logical pixels.

    `scale` and `offset` map the drawing's own coordinates onto the canvas, so
    one drawing routine serves several framings (a full figure and a bust).
    """

    def __init__(self, w, h, bg=None, scale=1.0, offset=(0, 0), line=3.0):
        self.w, self.h = w, h
        fill = (0, 0, 0, 0) if bg is None else tuple(bg) + (255,) * (4 - len(bg))
        self.img = Image.new("RGBA", (w * SS, h * SS), fill)
        self.draw = ImageDraw.Draw(self.img)
        self.scale, self.offset, self.line = scale, offset, line

    # coordinates ---------------------------------------------------------
    def pt(self, x, y):
        return ((x * self.scale + self.offset[0]) * SS, (y * self.scale + self.offset[1]) * SS)

    def ln(self, v):
        return v * self.scale * SS

    def box(self, x0, y0, x1, y1):
        a, b = self.pt(x0, y0)
        c, d = self.pt(x1, y1)
        return [min(a, c), min(b, d), max(a, c), max(b, d)]

    # primitive parts of a blob --------------------------------------------
    def _part(self, draw, part, colour, grow):
        kind, args = part[0], part[1:]
        g = grow / (self.scale * SS) if grow else 0  # grow is in canvas pixels
        if kind == "ellipse":
            cx, cy, rx, ry = args
            draw.ellipse(self.box(cx - rx - g, cy - ry - g, cx + rx + g, cy + ry + g), fill=colour)
        elif kind == "rrect":
            x0, y0, x1, y1, r = args
            draw.rounded_rectangle(self.box(x0 - g, y0 - g, x1 + g, y1 + g), radius=self.ln(r + g), fill=colour)
        elif kind == "poly":
            pts = [self.pt(x, y) for x, y in args[0]]
            draw.polygon(pts, fill=colour)
            if grow:  # a stroke centred on the edge reaches grow beyond it
                draw.line(pts + pts[:1], fill=colour, width=round(grow * 2))
                for x, y in pts:
                    draw.ellipse([x - grow, y - grow, x + grow, y + grow], fill=colour)
        elif kind == "line":
            pts, width = args
            self._stroke(draw, pts, colour, self.ln(width) + 2 * grow)
        elif kind == "chord":
            cx, cy, rx, ry, start, end = args
            bb = self.box(cx - rx - g, cy - ry - g, cx + rx + g, cy + ry + g)
            draw.chord(bb, start, end, fill=colour)
        else:
            raise ValueError(kind)

    def _stroke(self, draw, pts, colour, width):
        cpts = [self.pt(x, y) for x, y in pts]
        draw.line(cpts, fill=colour, width=max(1, round(width)), joint="curve")
        r = width / 2
        for x, y in (cpts[0], cpts[-1]):
            draw.ellipse([x - r, y - r, x + r, y + r], fill=colour)

    def blob(self, fill, *parts, outline=AUTO, line=None):
        """Parts drawn as one shape with one shared soft outline."""
        width = self.ln(self.line if line is None else line)
        if outline == AUTO:
            outline = shade(fill)
        if outline is not None and width > 0:
            for part in parts:
                self._part(self.draw, part, tuple(outline), width)
        for part in parts:
            self._part(self.draw, part, tuple(fill), 0)

    def flat(self, fill, *parts):
        """Parts without outline; translucent fills are blended, not copied."""
        if len(fill) == 4 and fill[3] < 255:
            layer = Image.new("RGBA", self.img.size)
            draw = ImageDraw.Draw(layer)
            for part in parts:
                self._part(draw, part, tuple(fill), 0)
            self.img.alpha_composite(layer)
        else:
            for part in parts:
                self._part(self.draw, part, tuple(fill), 0)

    # convenience shapes ----------------------------------------------------
    def ellipse(self, cx, cy, rx, ry, fill, outline=AUTO, line=None):
        self.blob(fill, ("ellipse", cx, cy, rx, ry), outline=outline, line=line)

    def circle(self, cx, cy, r, fill, outline=AUTO, line=None):
        self.ellipse(cx, cy, r, r, fill, outline, line)

    def rrect(self, x0, y0, x1, y1, r, fill, outline=AUTO, line=None):
        self.blob(fill, ("rrect", x0, y0, x1, y1, r), outline=outline, line=line)

    def poly(self, pts, fill, outline=AUTO, line=None):
        self.blob(fill, ("poly", pts), outline=outline, line=line)

    def stroke(self, pts, width, fill):
        """A plain line with round ends (no outline)."""
        self._stroke(self.draw, pts, tuple(fill), self.ln(width))

    def arc(self, cx, cy, rx, ry, start, end, width, fill):
        self.draw.arc(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end,
                      fill=tuple(fill), width=max(1, round(self.ln(width))))

    def shadow(self, cx, cy, rx, ry, alpha=45):
        """The flat ground shadow under an object."""
        self.flat((60, 40, 55, alpha), ("ellipse", cx, cy, rx, ry))

    def sparkle(self, cx, cy, r, fill=(255, 255, 255)):
        """A four-pointed twinkle."""
        k = r * 0.28
        self.flat(fill, ("poly", [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
                                  (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]))

    # pictures and text -------------------------------------------------------
    def paste(self, img, cx, cy, size=None, height=None, anchor="center"):
        """Composite an RGBA image fitted into size (max side) or to height."""
        w, h = img.size
        if height is not None:
            factor = self.ln(height) / h
        else:
            factor = self.ln(size) / max(w, h)
        sized = img.resize((max(1, round(w * factor)), max(1, round(h * factor))), Image.LANCZOS)
        x, y = self.pt(cx, cy)
        if anchor == "bottom":
            pos = (round(x - sized.width / 2), round(y - sized.height))
        else:
            pos = (round(x - sized.width / 2), round(y - sized.height / 2))
        self.composite(sized, pos)

    def composite(self, img, pos):
        """Alpha-composite img with its top-left corner at canvas pixel pos."""
        x, y = pos
        src = img.crop((max(0, -x), max(0, -y), img.width, img.height))
        x, y = max(0, x), max(0, y)
        if x < self.img.width and y < self.img.height:
            src = src.crop((0, 0, min(src.width, self.img.width - x), min(src.height, self.img.height - y)))
            self.img.alpha_composite(src, (x, y))

    def emoji(self, text, cx, cy, size, tint_to=None, amount=0.0, anchor="center"):
        glyph = emoji_glyph(text)
        if tint_to is not None:
            glyph = tinted(glyph, tint_to, amount)
        self.paste(glyph, cx, cy, size=size, anchor=anchor)

    def text(self, s, cx, cy, size, fill, outline=None, line=0):
        font = _font(FONT_BOLD, max(1, round(self.ln(size))))
        kw = {}
        if outline is not None:
            kw = {"stroke_width": round(self.ln(line)), "stroke_fill": tuple(outline)}
        self.draw.text(self.pt(cx, cy), s, font=font, fill=tuple(fill), anchor="mm", **kw)

    def clip_circle(self, cx, cy, r):
        """Keep only what lies inside a circle (used for portrait badges)."""
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).ellipse(self.box(cx - r, cy - r, cx + r, cy + r), fill=255)
        alpha = self.img.getchannel("A")
        self.img.putalpha(ImageChops.multiply(alpha, mask))

    def image(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def save(img, path: Path):
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, optimize=True)


def fit_icon(picture, size, bg, pad=0.16, radius=0.28):
    """A rounded pastel tile with a picture fitted inside: the icon of a button."""
    c = Canvas(size, size, line=size / 40)
    c.rrect(3, 3, size - 3, size - 3, size * radius, bg, outline=shade(bg, 0.25))
    c.flat(with_alpha(P["white"], 90), ("rrect", 10, 8, size - 10, size * 0.45, size * radius * 0.8))
    c.paste(picture, size / 2, size / 2, size=size * (1 - 2 * pad))
    return c.image()
