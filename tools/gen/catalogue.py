"""The catalogue of the game: every record, and the JSON record files.

Record files live in assets/records/<folder>/<recordName>.json. Each file is
one JSON object whose keys are the record type's field names; enumerations are
written as their enumerator names, pictures and sounds as asset names (file
stems) and other records by record name.
"""
import json
from dataclasses import dataclass

from cast import ADMINISTRATORS, CUSTOMERS

PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
SLOT = {part: f"Slot{i + 1}" for i, part in enumerate(PARTS)}


# ---------------------------------------------------------------- food -----
@dataclass(frozen=True)
class Food:
    name: str
    part: str
    menu: str
    sell: int
    glyph: str = ""       # the emoji the picture is drawn from ("" = drawn by hand)
    badge: str = ""       # a second, smaller emoji telling the flavour
    tint: tuple = ()      # colour the main emoji is tinted towards
    start: bool = False   # unlocked at start
    level: int = 0        # level lock (0 = none)
    lock: str = "price"   # price, ads, rate

    @property
    def buy(self):
        return 15 * self.sell + 5 * self.sell * self.sell


def _menu(menu, part, rows):
    return [Food(name, part, menu, sell, **kw) for name, sell, kw in rows]


FOODS = (
    _menu("Japanese", "Carbs", [
        ("Gohan", 2, dict(glyph="🍚", start=True)), ("Onigiri", 3, dict(glyph="🍙", start=True)),
        ("Senbei", 4, dict(glyph="🍘")), ("Dango", 5, dict(glyph="🍡", lock="ads")),
        ("Ramen", 7, dict(glyph="🍜", level=6)), ("CurryRice", 8, dict(glyph="🍛", level=10))])
    + _menu("Japanese", "Protein", [
        ("Narutomaki", 3, dict(glyph="🍥", start=True)), ("Karaage", 4, dict(glyph="🍗", start=True)),
        ("Oden", 5, dict(glyph="🍢")), ("Ebifurai", 7, dict(glyph="🍤", level=4)),
        ("Yakizakana", 8, dict(glyph="🐟", level=8)), ("Sushi", 10, dict(glyph="🍣", level=14))])
    + _menu("Japanese", "Vegetables", [
        ("Cucumber", 2, dict(glyph="🥒", start=True)), ("Carrot", 2, dict(glyph="🥕", start=True)),
        ("Tomato", 3, dict(glyph="🍅")), ("Broccoli", 4, dict(glyph="🥦", level=2)),
        ("Eggplant", 5, dict(glyph="🍆", level=12)), ("Edamame", 6, dict(glyph="🫛", lock="ads"))])
    + _menu("Japanese", "Drink", [
        ("Matcha", 2, dict(glyph="🍵", start=True)), ("Milk", 2, dict(glyph="🥛", start=True)),
        ("Coffee", 4, dict(glyph="☕", level=18)), ("AppleJuice", 5, dict(glyph="🧃", badge="🍎", level=3)),
        ("MelonSoda", 6, dict(glyph="🥤", badge="🍈", lock="rate")), ("Hojicha", 7, dict(glyph="🫖", lock="ads"))])
    + _menu("Korean", "Carbs", [
        ("Bibimbap", 9, dict(glyph="🥘", level=20)), ("Japchae", 8, dict(glyph="🍝", level=22)),
        ("Hotteok", 7, dict(glyph="🥞", level=24)), ("Goguma", 6, dict(glyph="🍠", level=26)),
        ("Kimbap", 10, dict(level=28))])
    + _menu("Korean", "Protein", [
        ("Gyeran", 6, dict(glyph="🥚", level=20)), ("Bulgogi", 11, dict(glyph="🥩", level=21)),
        ("Samgyeopsal", 10, dict(glyph="🥓", level=23)), ("Galbi", 13, dict(glyph="🍖", level=27)),
        ("Ojingeo", 9, dict(glyph="🦑", level=30))])
    + _menu("Korean", "Vegetables", [
        ("Kimchi", 7, dict(glyph="🥬", badge="🌶️", tint=(240, 90, 60), level=20)),
        ("Gochu", 6, dict(glyph="🌶️", level=22)), ("Maneul", 6, dict(glyph="🧄", level=25)),
        ("Oksusu", 7, dict(glyph="🌽", level=28)), ("Gamja", 6, dict(glyph="🥔", level=32))])
    + _menu("Korean", "Drink", [
        ("BananaMilk", 7, dict(glyph="🥛", badge="🍌", level=20)),
        ("StrawberryMilk", 7, dict(glyph="🥛", badge="🍓", level=24)),
        ("YujaTea", 8, dict(glyph="🍵", badge="🍋", level=29)),
        ("PeachSoda", 8, dict(glyph="🥤", badge="🍑", level=33)),
        ("BarleyTea", 6, dict(glyph="🫖", badge="🌾", level=36))])
    + _menu("Chinese", "Carbs", [
        ("FriedRice", 9, dict(glyph="🥡", level=30)), ("Mooncake", 11, dict(glyph="🥮", level=34)),
        ("FortuneCookie", 8, dict(glyph="🥠", level=31))])
    + _menu("Chinese", "Protein", [
        ("Jiaozi", 10, dict(glyph="🥟", level=30)), ("HoneyShrimp", 13, dict(glyph="🦐", level=35)),
        ("GingerCrab", 15, dict(glyph="🦀", level=40))])
    + _menu("Chinese", "Vegetables", [
        ("BokChoy", 8, dict(glyph="🥬", level=30)), ("GreenPepper", 8, dict(glyph="🫑", level=32)),
        ("Shiitake", 9, dict(glyph="🍄", level=36))])
    + _menu("Chinese", "Drink", [
        ("BubbleTea", 12, dict(glyph="🧋", level=33)), ("JasmineTea", 9, dict(glyph="🫖", badge="🌼", level=31)),
        ("MangoJuice", 10, dict(glyph="🧃", badge="🥭", level=38))])
)


def food_folders(food):
    """Record folder and the picture and icon folders of a food item."""
    slot = SLOT[food.part]
    # Chinese pictures share the folders of the Japanese menu; only Korean has folders of its own.
    menu_dir = "KoreanMenu/" if food.menu == "Korean" else ""
    return (f"Food/{slot}/{food.menu}",
            f"Sprites/Foods/{menu_dir}{slot}",
            f"Sprites/Foods/{menu_dir}Icon/{slot}")


def picture_name(record_name):
    """Asset name of the main picture of a food item, scenery or mini-room object."""
    return record_name + "Sprite"


def icon_name(record_name):
    return record_name + "Icon"


def food_record(f):
    return {
        "itemName": f.name, "bentoCategory": f.part, "foodMenuType": f.menu,
        "buyPrice": f.buy, "sellPrice": f.sell, "levelToUnlock": max(1, f.level),
        "itemSprite": picture_name(f.name), "itemIcon": icon_name(f.name),
        "isUnlocked": f.start, "isPriceLocked": not f.start and f.lock == "price",
        "isADsLocked": not f.start and f.lock == "ads", "isLevelLocked": f.level > 0,
        "isRateUsLocked": not f.start and f.lock == "rate",
    }


# ------------------------------------------------------- administrators -----
# administrator name -> (unlockable food item, levelToUnlock)
ADMIN_UNLOCKS = {
    "Amiru": ("Senbei", 1), "Gideli": ("Tomato", 3), "Tomaki": ("Ebifurai", 4), "Oburo": ("Ramen", 6),
    "Lumika": ("Dango", 8), "Rensu": ("CurryRice", 10), "Velim": ("Sushi", 14),
    "MomoChiri": ("Edamame", 16), "Sorafu": ("Hojicha", 18), "Esuka": ("Coffee", 25),
}
START_ADMINISTRATOR = "Amiru"
VOICE_FIELDS = {"welcome": "Welcome", "bye": "Bye", "happyBento": "Happy", "sadBento": "Sad", "combo": "Combo"}
GALLERY_SIZE = 5


def outfit_assets(name, k):
    return f"{name}Portrait{k}", f"{name}Full{k}"


def voice_assets(admin, kind):
    lines = admin.lines[kind]
    return [f"{admin.name}{kind}{i + 1}" if len(lines) > 1 else f"{admin.name}{kind}" for i in range(len(lines))]


def administrator_record(admin, boost_text):
    item, level = ADMIN_UNLOCKS[admin.name]
    outfits = []
    for k in range(len(admin.outfits)):
        portrait, full = outfit_assets(admin.name, k)
        outfits.append({"adminPortrait": portrait, "adminFullImage": full, "isUnlocked": k == 0})
    return {
        "administratorName": admin.name, "rewardDescription": boost_text, "adminOutfits": outfits,
        "unlockableItem": item, "administratorSound": admin.name + "Voice", "levelToUnlock": level,
        "isUnlocked": admin.name == START_ADMINISTRATOR, "isLevelLocked": level > 1,
    }


def voice_record(admin):
    return {field: voice_assets(admin, kind) for field, kind in VOICE_FIELDS.items()}


def memory_names(admin):
    return [f"{admin.name}Memory{i + 1}" for i in range(GALLERY_SIZE)]


def gallery_record(admin):
    return {"administrator": admin.name,
            "pictures": [{"picture": p, "isUnlocked": False} for p in memory_names(admin)]}


# ------------------------------------------------------------ customers -----
def customer_faces(c):
    """Asset names of the normal, happy and sad faces."""
    return c.name + "Normal", c.name + "Happy", c.name + "Sad"


def customer_record(c):
    normal, happy, sad = customer_faces(c)
    return {"normal": normal, "happy": happy, "sad": sad, "levelToShow": c.level, "xpToGive": c.xp}


# -------------------------------------------------------------- scenery -----
@dataclass(frozen=True)
class Scenery:
    name: str
    category: str
    price: int = 0        # 0 = the unlocked default of its slot
    level: int = 0
    ads: bool = False


# category -> (record folder, picture folder name)
SCENERY_FOLDERS = {
    "Bento": ("Bento", "Bento"), "CashRegister": ("Cashregister", "Cashregister"), "Counter": ("Counter", "Counter"),
    "CupHolder": ("CupHolder", "Cupholder"), "Curtains": ("Curtain", "Curtains"),
    "Decoration": ("Decoration", "Decoration"), "Hashi": ("Hashi", "Hashi"), "Napkin": ("Napkin", "Napkin"),
    "Retail": ("Retail", "Retail"), "TableCloth": ("TableCloth", "Tablecloth"), "Window": ("Window", "Window"),
    "WindowDecoration": ("WindowDeco", "Windowdecor"), "WorldBackground": ("WorldBackground", "WorldBackground"),
}


def _sc(category, rows):
    return [Scenery(name, category, *rest) for name, *rest in rows]


SCENERY = (
    _sc("Bento", [("LacquerBento",), ("WoodenBento", 80), ("SakuraBento", 200, 5), ("PolkaBento", 250, 0, True)])
    + _sc("CashRegister", [("ClassicRegister",), ("PastelRegister", 150), ("RetroRegister", 300, 8),
                           ("GoldenRegister", 600, 15)])
    + _sc("Counter", [("WoodCounter",), ("BambooCounter", 150), ("TileCounter", 250, 6), ("MarbleCounter", 400, 12)])
    + _sc("CupHolder", [("BambooCupHolder",), ("MugRack", 60), ("PastelCupHolder", 120, 4), ("StrawJar", 180, 7)])
    + _sc("Curtains", [("PinkCurtains",), ("BlueCurtains", 100), ("LaceCurtains", 260, 6),
                       ("NorenCurtains", 420, 14)])
    + _sc("Decoration", [("PottedPlant",), ("FlowerBouquet", 90), ("Kadomatsu", 350, 10),
                         ("TanabataTree", 300, 0, True)])
    + _sc("Hashi", [("WoodenHashi",), ("RedHashi", 50), ("SakuraHashi", 120, 3), ("GoldHashi", 500, 16)])
    + _sc("Napkin", [("WhiteNapkin",), ("CheckNapkin", 50), ("DotNapkin", 90), ("SakuraNapkin", 220, 9)])
    + _sc("Retail", [("SnackShelf",), ("CandyJars", 200), ("DrinkFridge", 300, 5), ("PlantShelf", 450, 13)])
    + _sc("TableCloth", [("PlainCloth",), ("GinghamCloth", 80), ("FloralCloth", 180, 4), ("WaveCloth", 380, 11)])
    + _sc("Window", [("SquareWindow",), ("RoundWindow", 200), ("ShojiWindow", 350, 8), ("ArchWindow", 550, 17)])
    + _sc("WindowDecoration", [("Bunting",), ("PaperLanterns", 150, 3), ("FlowerGarland", 250, 7),
                               ("WindChimes", 400, 12)])
    + _sc("WorldBackground", [("TownStreet",), ("CherryPark", 300, 5), ("Seaside", 450, 10),
                              ("StarryNight", 600, 18)])
)


def scenery_folders(s):
    record_dir, picture_dir = SCENERY_FOLDERS[s.category]
    return (f"Scenary/{record_dir}", f"Sprites/Furniture/{picture_dir}", f"Sprites/Furniture/Icons/{picture_dir}")


def scenery_record(s):
    default = s.price == 0
    return {"sprite": picture_name(s.name), "itemIcon": icon_name(s.name), "category": s.category, "price": s.price,
            "levelToUnlock": max(1, s.level), "isADsLocked": s.ads, "isLevelLocked": s.level > 0,
            "isUnlocked": default}


# ------------------------------------------------------------ mini room -----
@dataclass(frozen=True)
class RoomObject:
    name: str
    category: str
    id: int
    price: int = 0
    level: int = 0
    ads: bool = False
    glyph: str = ""       # emoji the object is drawn from ("" = drawn by hand)


def _room(category, rows):
    return [RoomObject(name, category, i, *rest) for i, (name, *rest) in enumerate(rows)]


ROOM_OBJECTS = (
    _room("Background", [("PinkBedroom",), ("GardenRoom", 200, 4), ("CabinRoom", 350, 9), ("StarRoom", 500, 15)])
    + _room("Furniture", [
        ("Sofa", 0, 0, False, "🛋️"), ("Bed", 120, 0, False, "🛏️"), ("Chair", 60, 0, False, "🪑"),
        ("Table", 80, 2), ("Bookshelf", 150, 4), ("Mirror", 100, 5, False, "🪞"),
        ("Television", 220, 8, False, "📺"), ("Piano", 400, 14, False, "🎹"),
        ("Bathtub", 300, 11, False, "🛁"), ("Armchair", 180, 6)])
    + _room("Decoration", [
        ("Teddy", 0, 0, False, "🧸"), ("HousePlant", 40, 0, False, "🪴"), ("Painting", 90, 3, False, "🖼️"),
        ("MantelClock", 70, 0, False, "🕰️"), ("Candle", 30, 0, False, "🕯️"), ("Balloons", 80, 0, True, "🎈"),
        ("Cactus", 50, 2, False, "🌵"), ("Lantern", 120, 7, False, "🏮"), ("Guitar", 250, 12, False, "🎸"),
        ("CarpStreamer", 160, 9, False, "🎏")])
    # the figure of the administrator who runs the shop from the start comes first (id 0, unlocked)
    + _room("Character", [(name + "Figure",) for name in sorted(
        (a.name for a in ADMINISTRATORS), key=lambda n: (n != START_ADMINISTRATOR, ADMIN_UNLOCKS[n][1]))])
)


def _character_prices():
    """Administrator figures: Amiru's is free, the others follow their levels."""
    out = {}
    for a in ADMINISTRATORS:
        item, level = ADMIN_UNLOCKS[a.name]
        out[a.name + "Figure"] = (0, 0) if a.name == START_ADMINISTRATOR else (100 + 15 * level, level)
    return out


def room_record(o):
    price, level = (o.price, o.level)
    if o.category == "Character":
        price, level = _character_prices()[o.name]
    unlocked = o.id == 0
    return {"id": o.id, "roomCategory": o.category, "price": price, "levelToUnlock": max(1, level),
            "isUnlocked": unlocked, "isPriceLocked": not unlocked and not o.ads,
            "isAdsLocked": not unlocked and o.ads, "objectSprite": picture_name(o.name), "objectIconSprite": icon_name(o.name)}


# -------------------------------------------------------------- writing -----
# Boost texts in English; the game replaces them with the translated text at run time.
BOOST_TEXTS = {
    "Tomaki": "Earn 5% more coins each day.",
    "Rensu": "Earn 5% more coins each day.",
    "Oburo": "1 more second per order and 2 more coins per order.",
    "Velim": "3 more coins per order.",
    "Sorafu": "Earn 3% more coins each day.",
    "Gideli": "5 more seconds in the day.",
    "Amiru": "Earn 1% more coins each day.",
    "Lumika": "3 more seconds per order.",
    "MomoChiri": "3 more seconds and 3 more coins per order.",
    "Esuka": "4 more coins per order.",
}


def all_records():
    """(folder, record name, record type, record) for every record of the catalogue, in load order."""
    out = []
    for f in FOODS:
        out.append((food_folders(f)[0], f.name, "ItemSOBuilder", food_record(f)))
    for c in CUSTOMERS:
        out.append(("Customer", c.name, "CustomerSOBuilder", customer_record(c)))
    for a in ADMINISTRATORS:
        out.append(("Administrators", a.name, "AdministratorSOBuilder", administrator_record(a, BOOST_TEXTS[a.name])))
        out.append(("AdministratorSounds", a.name + "Voice", "AdministratorSoundSOBuilder", voice_record(a)))
        out.append(("Gallery", a.name + "Memories", "GalleryPictureSOBuilder", gallery_record(a)))
    for s in SCENERY:
        out.append((scenery_folders(s)[0], s.name, "SCSOBuilder", scenery_record(s)))
    for o in ROOM_OBJECTS:
        out.append(("MiniRoom", o.name, "MiniRoomObjectFactory", room_record(o)))
    return out


def write_records(root):
    for folder, name, kind, record in all_records():
        path = root / "records" / folder / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        text = json.dumps({"type": kind, **record}, indent=2, ensure_ascii=False)
        path.write_text(text + "\n", encoding="utf-8")
