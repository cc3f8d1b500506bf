"""Who appears in the game: the ten administrators and the sixteen customers.

Each administrator has a look, a badge colour, three outfits (0: the shop
uniform, 1: casual, 2: festival), a voice (espeak-ng voice, pitch, speed) and
its eight voice lines.
"""
from dataclasses import dataclass

from characters import Look, Outfit
from paint import P

SKIN = {
    "fair": (255, 232, 214), "light": (252, 220, 196), "warm": (240, 200, 165),
    "tan": (214, 162, 122), "brown": (176, 122, 88), "deep": (130, 88, 66),
}


@dataclass(frozen=True)
class Voice:
    voice: str
    pitch: int
    speed: int


@dataclass(frozen=True)
class Administrator:
    name: str
    look: Look
    badge: tuple
    outfits: tuple
    voice: Voice
    lines: dict  # welcome (2), bye (1), happy (2), sad (2), combo (1)


def _lines(welcome, bye, happy, sad, combo):
    return {"Welcome": welcome, "Bye": (bye,), "Happy": happy, "Sad": sad, "Combo": (combo,)}


ADMINISTRATORS = (
    Administrator(
        "Tomaki",
        Look(SKIN["light"], (245, 150, 80), (110, 140, 70), "short", "spiky", ("ahoge",), P["apricot"]),
        P["apricot"],
        (Outfit("apron", P["sky"], P["cream"], bottom=P["navy"]),
         Outfit("hoodie", (250, 170, 90), P["white"], lower="shorts", bottom=P["blue"], shoes=P["red"]),
         Outfit("yukata", P["navy"], P["lemon"], lower="long", pattern="dots", shoes=P["darkwood"])),
        Voice("en+m3", 62, 165),
        _lines(("Irasshaimase!", "Hey, welcome in!"), "See you!", ("Enjoy!", "Awesome!"), ("Oh no...", "Aw, sorry!"), "Combo! On fire!"),
    ),
    Administrator(
        "Rensu",
        Look(SKIN["warm"], (80, 100, 170), (70, 110, 190), "short", "side", ("glasses",), P["navy"]),
        P["blue"],
        (Outfit("apron", P["mint"], P["white"], bottom=P["brown"]),
         Outfit("jacket", P["grey"], P["white"], bottom=P["navy"], shoes=P["ink"]),
         Outfit("yukata", P["teal"], P["navy"], lower="long", shoes=P["darkwood"])),
        Voice("en-gb+m1", 45, 150),
        _lines(("Welcome.", "Irasshaimase."), "Until tomorrow.", ("Well done.", "Splendid."), ("Hmm, oh no...", "Not quite."), "Combo!"),
    ),
    Administrator(
        "Oburo",
        Look(SKIN["tan"], (110, 75, 55), (90, 60, 40), "short", "curly", ("headband",), P["red"]),
        P["coral"],
        (Outfit("chef", P["white"], P["red"], bottom=P["grey"], shoes=P["ink"], hat="chef"),
         Outfit("overalls", P["blue"], P["lemon"], bottom=P["blue"], shoes=P["brown"]),
         Outfit("yukata", P["darkwood"], P["cream"], lower="long", pattern="dots", shoes=P["ink"])),
        Voice("en+m2", 30, 140),
        _lines(("Welcome, welcome!", "Irasshai!"), "Rest well!", ("Delicious!", "Ha ha, yummy!"), ("Oops...", "Oh dear..."), "Combo! Keep it up!"),
    ),
    Administrator(
        "Velim",
        Look(SKIN["fair"], (200, 190, 232), (140, 100, 180), "long", "straight", ("bow",), P["plum"]),
        P["lilac"],
        (Outfit("apron", P["lilac"], P["white"], lower="skirt", bottom=P["plum"]),
         Outfit("dress", P["white"], P["lilac"], lower="skirt", bottom=P["lilac"], shoes=P["plum"]),
         Outfit("yukata", P["plum"], P["pink"], lower="long", pattern="dots", shoes=P["darkwood"])),
        Voice("en-gb+f2", 62, 150),
        _lines(("Welcome, dear.", "Irasshaimase."), "Good night.", ("Lovely!", "Wonderful!"), ("Oh, a pity...", "Oh no..."), "Combo! How elegant!"),
    ),
    Administrator(
        "Sorafu",
        Look(SKIN["light"], (130, 190, 235), (60, 130, 200), "short", "parted", ("freckles",), P["sky"]),
        P["sky"],
        (Outfit("apron", P["lemon"], P["white"], bottom=P["navy"], hat="cap"),
         Outfit("sweater", P["sky"], P["white"], bottom=P["brown"], shoes=P["white"]),
         Outfit("yukata", P["blue"], P["white"], lower="long", shoes=P["darkwood"])),
        Voice("en-us+m4", 72, 175),
        _lines(("Yo! Welcome!", "Hey hey!"), "Later!", ("Nice one!", "Yummy!"), ("Whoops!", "So close..."), "Combo! Sky high!"),
    ),
    Administrator(
        "Gideli",
        Look(SKIN["brown"], (120, 190, 130), (60, 120, 80), "buns", "straight", ("clip",), P["gold"]),
        P["mint"],
        (Outfit("apron", P["leaf"], P["cream"], lower="skirt", bottom=P["darkwood"]),
         Outfit("overalls", P["apricot"], P["white"], lower="shorts", bottom=P["apricot"], shoes=P["leaf"]),
         Outfit("yukata", P["mint"], P["coral"], lower="long", pattern="dots", shoes=P["darkwood"])),
        Voice("en+f3", 70, 160),
        _lines(("Welcome!", "Irasshaimase!"), "Bye bye!", ("Yum!", "Great choice!"), ("Oh no no...", "Sorry!"), "Combo! So fresh!"),
    ),
    Administrator(
        "Amiru",
        Look(SKIN["light"], (250, 160, 185), (120, 80, 60), "bob", "straight", ("flower",), P["rose"]),
        P["pink"],
        (Outfit("apron", P["peach"], P["white"], lower="skirt", bottom=P["rose"]),
         Outfit("sailor", P["navy"], P["red"], lower="skirt", bottom=P["navy"], shoes=P["brown"]),
         Outfit("yukata", P["pink"], P["lilac"], lower="long", pattern="dots", shoes=P["darkwood"])),
        Voice("en-us+f2", 80, 160),
        _lines(("Irasshaimase!", "Welcome!"), "See you next time!", ("Yummy!", "Thank you!"), ("Oh no...", "Let us try again!"), "Combo!"),
    ),
    Administrator(
        "Lumika",
        Look(SKIN["fair"], (250, 215, 110), (70, 150, 200), "twintails", "parted", ("star",), P["sky"]),
        P["lemon"],
        (Outfit("apron", P["lemon"], P["white"], lower="skirt", bottom=P["sky"]),
         Outfit("dress", P["sky"], P["white"], lower="skirt", bottom=P["sky"], shoes=P["white"]),
         Outfit("yukata", P["sky"], P["gold"], lower="long", pattern="dots", shoes=P["darkwood"])),
        Voice("en+f4", 85, 170),
        _lines(("Welcome! Shine on!", "Hi hi!"), "Sweet dreams!", ("Sparkling!", "Super yummy!"), ("Aww...", "Sorry, sorry!"), "Combo! Star power!"),
    ),
    Administrator(
        "MomoChiri",
        Look(SKIN["light"], (255, 170, 140), (200, 90, 100), "ponytail", "side", ("catears",), P["coral"]),
        P["peach"],
        (Outfit("apron", P["coral"], P["cream"], lower="skirt", bottom=P["plum"]),
         Outfit("hoodie", P["pink"], P["white"], lower="shorts", bottom=P["lilac"], shoes=P["white"]),
         Outfit("yukata", P["coral"], P["mint"], lower="long", pattern="dots", shoes=P["darkwood"])),
        Voice("en-us+f5", 95, 180),
        _lines(("Nya! Welcome!", "Irasshai, nya!"), "Bye nya!", ("Purrfect!", "Yummy yummy!"), ("Nyaa, no...", "Oopsie!"), "Combo! Nya ha ha!"),
    ),
    Administrator(
        "Esuka",
        Look(SKIN["deep"], (110, 70, 130), (190, 120, 60), "braid", "parted", ("headband",), P["teal"]),
        P["teal"],
        (Outfit("apron", P["teal"], P["white"], bottom=P["ink"]),
         Outfit("jacket", P["plum"], P["lemon"], lower="skirt", bottom=P["ink"], shoes=P["ink"], hat="beret"),
         Outfit("yukata", P["lilac"], P["teal"], lower="long", shoes=P["darkwood"])),
        Voice("en-gb+f1", 52, 155),
        _lines(("Welcome.", "Irasshaimase."), "Take care.", ("Well made.", "A fine bento."), ("Unfortunate...", "My apologies."), "Combo! Impressive!"),
    ),
)


@dataclass(frozen=True)
class Customer:
    name: str
    look: Look
    outfit: Outfit
    level: int  # levelToShow
    xp: int     # xpToGive


_BLACK, _BROWN, _CHESTNUT = (60, 50, 60), (120, 80, 55), (160, 95, 60)
_BLONDE, _GREY, _AUBURN = (240, 205, 130), (200, 200, 205), (180, 90, 60)

CUSTOMERS = (
    Customer("Hana", Look(SKIN["light"], _BLACK, (90, 60, 40), "long", "straight", ("bow",)),
             Outfit("sweater", P["pink"], P["white"]), 1, 8),
    Customer("Kenta", Look(SKIN["warm"], _BLACK, (70, 50, 40), "short", "spiky"),
             Outfit("hoodie", P["leaf"], P["white"]), 1, 8),
    Customer("Yuna", Look(SKIN["fair"], _BROWN, (100, 70, 50), "ponytail", "side"),
             Outfit("sailor", P["blue"], P["red"]), 1, 9),
    Customer("Taro", Look(SKIN["tan"], _GREY, (80, 60, 50), "short", "parted", ("glasses",), P["ink"]),
             Outfit("jacket", P["brown"], P["white"]), 1, 9),
    Customer("Mia", Look(SKIN["brown"], _CHESTNUT, (90, 60, 40), "twintails", "straight", (), P["lemon"]),
             Outfit("dress", P["lemon"], P["white"]), 1, 10),
    Customer("Leo", Look(SKIN["light"], _BLONDE, (70, 130, 190), "short", "side", ("freckles",)),
             Outfit("sweater", P["sky"], P["navy"]), 1, 10),
    Customer("Minjun", Look(SKIN["warm"], _BLACK, (60, 40, 30), "short", "parted"),
             Outfit("jacket", P["navy"], P["white"]), 3, 11),
    Customer("Sakura", Look(SKIN["fair"], (240, 170, 200), (140, 80, 110), "bob", "straight", ("clip",), P["leaf"]),
             Outfit("dress", P["mint"], P["white"]), 5, 12),
    Customer("Nori", Look(SKIN["deep"], _BLACK, (70, 50, 40), "short", "curly"),
             Outfit("overalls", P["apricot"], P["white"]), 8, 14),
    Customer("Bora", Look(SKIN["light"], _AUBURN, (90, 60, 40), "buns", "parted"),
             Outfit("hoodie", P["lilac"], P["white"]), 12, 16),
    Customer("Kai", Look(SKIN["brown"], (90, 60, 45), (60, 40, 30), "short", "spiky", ("headband",), P["sky"]),
             Outfit("sweater", P["coral"], P["cream"]), 16, 18),
    Customer("Lin", Look(SKIN["fair"], _BLACK, (60, 40, 40), "braid", "side", ("glasses",), P["red"]),
             Outfit("chef", P["white"], P["teal"]), 20, 20),
    Customer("Rosa", Look(SKIN["tan"], (70, 45, 40), (80, 50, 40), "long", "curly", ("flower",)),
             Outfit("dress", P["coral"], P["white"]), 25, 23),
    Customer("Finn", Look(SKIN["fair"], (230, 150, 90), (80, 140, 90), "short", "curly", ("freckles",)),
             Outfit("overalls", P["leaf"], P["lemon"]), 30, 26),
    Customer("Aiko", Look(SKIN["light"], _GREY, (90, 70, 60), "buns", "straight", ("glasses",), P["plum"]),
             Outfit("yukata", P["plum"], P["cream"]), 35, 28),
    Customer("Jun", Look(SKIN["warm"], (40, 40, 70), (60, 60, 110), "bob", "spiky", ("star",)),
             Outfit("jacket", P["teal"], P["white"]), 40, 30),
)
