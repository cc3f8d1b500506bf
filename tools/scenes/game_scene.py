"""Writes assets/scenes/game.json, the shop on the 720 x 1280 portrait canvas, and
assets/scenes/loader.json, the loading scene shown while the shop loads.

The layout lives here as code because the item pages repeat one button per food record; run
`python3 tools/scenes/game_scene.py` after changing the catalogue or the layout.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
MENUS = ("Japanese", "Korean", "Chinese")
PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
PART_NAMES = {  # english, portuguese, spanish, italian
    "Carbs": ("Carbs", "Carboidratos", "Carbohidratos", "Carboidrati"),
    "Protein": ("Protein", "Proteína", "Proteína", "Proteine"),
    "Vegetables": ("Vegetables", "Legumes", "Verduras", "Verdure"),
    "Drink": ("Drinks", "Bebidas", "Bebidas", "Bevande"),
}
INK = "#5a3d5c"
ADMINISTRATORS = ("Tomaki", "Rensu", "Oburo", "Velim", "Sorafu", "Gideli", "Amiru", "Lumika", "MomoChiri", "Esuka")
DIM = [0, 0, 0, 0.55]
HIGHLIGHT = "#ffc93c"


def node(name, rect=None, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite="", **fields):
    return {"type": "Image", "sprite": sprite, **fields}


def sliced(sprite, border, **fields):
    return image(sprite, imageType="Sliced", border=border, **fields)


def text(value, size=32, color=INK, **fields):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, **fields}


def label(name, value, size=32, rect=None, **fields):
    return node(name, rect or {"anchor": "stretch"}, [text(value, size, **fields)])


def call(target, method, component=None, arg=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, rect, sprite, caption, actions=(), size=34, border=40, extra=()):
    return node(name, rect, [sliced(sprite, border), {"type": "Button", "onClick": list(actions)}, *extra],
                [label("Label", caption, size)])


def translated(control, words):
    """A button whose caption carries its own four texts."""
    control["children"][0]["components"].append(local_text(words))
    return control


def food_records(menu, part):
    folder = os.path.join(ASSETS, "records", "Food", f"Slot{PARTS.index(part) + 1}", menu)
    if not os.path.isdir(folder):
        return []
    return [json.load(open(os.path.join(folder, f))) for f in sorted(os.listdir(folder)) if f.endswith(".json")]


# The scenery categories in their enumeration order, each with its record folder and the names of
# its tab in the four languages.
SCENERY = (
    ("Bento", "Bento", ("Bento box", "Marmita", "Fiambrera", "Portapranzo")),
    ("CashRegister", "Cashregister", ("Cash register", "Caixa", "Caja", "Cassa")),
    ("Counter", "Counter", ("Counter", "Balcão", "Mostrador", "Bancone")),
    ("CupHolder", "CupHolder", ("Cup holder", "Porta-copos", "Portavasos", "Portabicchieri")),
    ("Curtains", "Curtain", ("Curtains", "Cortinas", "Cortinas", "Tende")),
    ("Decoration", "Decoration", ("Decoration", "Decoração", "Decoración", "Decorazione")),
    ("Hashi", "Hashi", ("Chopsticks", "Hashi", "Palillos", "Bacchette")),
    ("Napkin", "Napkin", ("Napkin", "Guardanapo", "Servilleta", "Tovagliolo")),
    ("Retail", "Retail", ("Shelf", "Prateleira", "Estante", "Scaffale")),
    ("TableCloth", "TableCloth", ("Tablecloth", "Toalha", "Mantel", "Tovaglia")),
    ("Window", "Window", ("Window", "Janela", "Ventana", "Finestra")),
    ("WindowDecoration", "WindowDeco", ("Window garland", "Enfeite de janela", "Guirnalda", "Festone")),
    ("WorldBackground", "WorldBackground", ("View outside", "Paisagem", "Paisaje", "Panorama")),
)
SCENERY_VIEW = "Managers/SceneryView"
SHOWN = "#ffd97a"  # tint of the tab and the choice being shown


def scenery_records(folder):
    path = os.path.join(ASSETS, "records", "Scenary", folder)
    return [(f[:-5], json.load(open(os.path.join(path, f)))) for f in sorted(os.listdir(path)) if f.endswith(".json")]


def scenery_default(folder):
    """The record a slot starts with: the category's first record unlocked from the start."""
    return next(name for name, r in scenery_records(folder) if r["isUnlocked"])


def local_text(words):
    return {"type": "LocalTranslation", "english": words[0], "portuguese": words[1], "spanish": words[2],
            "italian": words[3]}


# ------------------------------------------------------------------ logic ---
def managers():
    sources = [("VoiceSource", "", 1.0), ("ButtonSource", "ButtonClick", 0.8), ("CashSource", "Till", 0.9),
               ("CloseWindowSource", "WindowClose", 0.7), ("OpenWindowSource", "WindowOpen", 0.7),
               ("MissedSource", "Missed", 0.8), ("ShutterSource", "Shutter", 0.8)]
    audio = [node(n, components=[{"type": "AudioSource", "clip": clip, "volume": volume}]) for n, clip, volume in sources]
    audio.append(node("Music", components=[{"type": "AudioSource", "clip": "ShopMusic", "volume": 0.35,
                                            "loop": True, "playOnAwake": True}, {"type": "MusicAudioSource"}]))
    return node("Managers", components=[{
        "type": "GameManager",
        "gameDifficulty": "Managers/GameDifficulty", "playerHandler": "Managers/PlayerHandler",
        "foodMenuHandler": "Managers/FoodMenuHandler", "foodMenuHandlerUI": "Canvas/ItemPanel",
        "inventory": "Managers/Inventory", "bentoHandler": "Managers/BentoHandler",
        "bentoHandlerUI": "Canvas/Bento", "orderHandler": "Managers/OrderHandler",
        "customerHandler": "Managers/CustomerHandler", "customerHandlerUI": "Canvas/Customer",
        "administratorHandler": "Managers/Administrators", "comboHandler": "Managers/Combo",
        "saveHandler": "Managers/SaveHandler", "galleryHandler": "Managers/Gallery", "galleryHandlerUI": "Canvas",
        "scenaryCustomizationHandler": "Managers/Scenery", "scenaryCustomizationUI": SCENERY_VIEW,
        "dayLenght": 35, "timeBetweenGameStates": 0.2, "bentoDeliveryAnimationTimer": 2,
        "timeFromItemDeliveryMultiplier": 0.8}], children=[
        node("GameDifficulty", components=[{"type": "GameDifficulty", "difficultyButtons": [
            f"Canvas/StartDayWindow/Panel/Difficulty/{d}" for d in ("Easy", "Normal", "Hard")]}]),
        node("PlayerHandler", components=[{"type": "PlayerHandler", "xp": 100, "level": 1}]),
        node("FoodMenuHandler", components=[{"type": "FoodMenuHandler", "currentType": "Japanese"}]),
        node("Inventory", components=[{"type": "Inventory", "isDebugMode": False}]),
        node("BentoHandler", components=[{"type": "BentoHandler", "carbsLimt": 2, "proteinLimt": 2,
                                          "vegetablesLimt": 2, "drinkLimt": 1}]),
        node("OrderHandler", components=[{"type": "OrderHandler", "orderDefaultTimer": 20}]),
        node("CustomerHandler", components=[{"type": "CustomerHandler"}]),
        node("Notifications", components=[{"type": "EndGameNotificationsQueue"}]),
        node("SaveHandler", components=[{"type": "SaveHandler"}]),
        node("ScreenShots", components=[{"type": "ScreenShotHandler"}]),
        node("Gallery", components=[{"type": "GalleryHandler", "chanceToUnlockPicture": 20,
                                     "pictureSets": [f"{a}Memories" for a in ADMINISTRATORS]}]),
        node("Purchases", components=[{
            "type": "PurchaseScreen", "purchaseScreen": "Canvas/PurchaseWindow",
            "title": "Canvas/PurchaseWindow/Panel/Title", "description": "Canvas/PurchaseWindow/Panel/Description",
            "yesButton": "Canvas/PurchaseWindow/Panel/Yes", "noButton": "Canvas/PurchaseWindow/Panel/No",
            "notEnoughScreen": "Canvas/PurchaseWindow/NotEnough",
            "purchaseNotEnoughMoneyTitleText": "Canvas/PurchaseWindow/NotEnough/Panel/Title",
            "purchaseNotEnoughMoneyText": "Canvas/PurchaseWindow/NotEnough/Panel/Description",
            "notEnoughMoneyCloseButtonText": "Canvas/PurchaseWindow/NotEnough/Panel/Close/Label",
            "itemNameText": "Canvas/PurchaseWindow/Panel/Name", "itemPriceText": "Canvas/PurchaseWindow/Panel/Price/Value",
            "itemPicture": "Canvas/PurchaseWindow/Panel/Picture"}]),
        node("Audio", components=[{
            "type": "PlayAudio", "voiceSource": "Managers/Audio/VoiceSource",
            "buttonSource": "Managers/Audio/ButtonSource", "cashSource": "Managers/Audio/CashSource",
            "closeWindowSource": "Managers/Audio/CloseWindowSource",
            "openWindowSource": "Managers/Audio/OpenWindowSource"}], children=audio),
        node("Administrators", components=[{
            "type": "AdministratorHandler", "administrators": [f"Managers/Administrators/{a}" for a in ADMINISTRATORS],
            "currentAdministrator": "Managers/Administrators/Amiru"}], children=[
            node(a, components=[{"type": f"{a}Scripts", "administratorSO": a, "selectOutfitIndex": 0}])
            for a in ADMINISTRATORS]),
        node("Combo", components=[{"type": "ComboHandler", "streakForCombo": 3, "timeLooseStreak": 12,
                                   "comboTextSizeIncrease": 1.3, "adminComboAnimation": "Canvas/ComboCue",
                                   "comboText": "Canvas/ComboCaption/Text"}]),
        node("Cues", components=[{"type": "AnimationsEnabler", "angryAnimation": "Canvas/Cues/Angry",
                                  "heartAnimation": "Canvas/Cues/Heart", "bentoClosingAnimation": "Canvas/Cues/Lid",
                                  "coinReceivingAnimation": "Canvas/Cues/Coins"}]),
        node("MissedCue", components=[{"type": "MissedOrderCue", "cue": "Canvas/Cues/Missed",
                                       "caption": "Canvas/Cues/Missed/Label", "sound": "Managers/Audio/MissedSource"}]),
        node("Tutorial", components=[tutorial_helper(), first_day_tutorial(), *window_tutorials()]),
        node("EveningSky", components=[{"type": "DayTimeTrigger", "fraction": 0.3, "onReached": [
            call("Canvas", "ChangeSKyColor", "GameManagerUI")]}]),
        *scenery_managers(),
        node("MiniRoom", components=[{
            "type": "MiniRoomHandler", "miniRoomWindow": "Canvas/MiniRoomWindow",
            "instantiationPlace": f"{ROOM}/RoomArea/Room", "instantiationTemplate": f"{ROOM}/ObjectTemplate",
            "background": f"{ROOM}/Background"}]),
    ])


def scenery_managers():
    return [
        node("Scenery", components=[{"type": "ScenaryCustomizationHandler", "isDebugMode": False}]),
        node("Background", components=[{"type": "BackgroundRandomizer", "backgroundImage": "Canvas/Sky",
                                        "backgrounds": ["ShopSkyDay", "ShopSkyEvening"]}]),
        node("SceneryView", components=[{
            "type": "ScenaryCustomizationUI",
            "scenaryCustomizableObjects": [f"Canvas/{slot_path(c)}" for c in SLOT_ORDER],
            "scenaryObjectCustomizationButtonTemplate": "Canvas/CustomizationWindow/Panel/ChoiceTemplate",
            "iconsPlace": "Canvas/CustomizationWindow/Panel/Choices",
            "iconSpacing": [150, 150], "iconsPerRow": 4, "shownChoiceColor": SHOWN,
            "customizationWindow": "Canvas/CustomizationWindow", "purchaseWindow": "Canvas/SceneryShopWindow",
            "purchaseCategoryWindow": "Canvas/SceneryShopWindow",
            "backgroundRandomizer": "Managers/Background",
            "customizationTitleText": "Canvas/CustomizationWindow/Panel/Title",
            "purchaseTitleText": "Canvas/SceneryShopWindow/Panel/Title",
            "shopButtonText": "Canvas/CustomizationWindow/Panel/Shop/Label",
            "emptyCategoryText": "Canvas/CustomizationWindow/Panel/Empty"}]),
    ]


def pulse(prop, low, high, length=1.0):
    """An animator that swings one property of its node to and fro for ever."""
    return {"type": "Animator", "defaultState": "Pulse", "clips": [{"name": "Pulse", "length": length, "loop": True, "tracks": [
        track("", prop, (0, low), (length / 2, high), (length, low))]}]}


def selected_glow():
    """The "Selected" highlight of a timer bar: a warm halo around it and a hand pointing at it from
    below, hidden until the tutorial shows it."""
    hand = node("Hand", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 10], "size": [64, 64]},
                [image("PointingHand", preserveAspect=True, raycastTarget=False), pulse("PosY", 14, 4, 0.9)])
    return node("Selected", {"anchor": "stretch", "offsets": [-14, -14, -14, -14]},
                [sliced("ButtonLemon", 30, color=[1, 0.72, 0.1, 1], raycastTarget=False), pulse("ColorA", 0.6, 1)],
                [hand], active=False)


# ---------------------------------------------------------------- the shop ---
# Where each scenery slot stands (x offset from the centre, y from the top, size), back to front
# within the three groups the shop draws them in: outside, the window wall, the counter.
SLOT_RECTS = {
    "Window": (0, 370, 520, 420), "Curtains": (0, 372, 600, 450), "WindowDecoration": (0, 196, 520, 149),
    "Counter": (0, 870, 720, 360), "TableCloth": (0, 746, 720, 110),
    "CashRegister": (-280, 760, 140, 128), "Retail": (-280, 905, 112, 138),
    "CupHolder": (238, 752, 76, 92), "Decoration": (308, 744, 90, 117),
    "Napkin": (285, 905, 120, 120), "Hashi": (285, 905, 150, 48),
}


OUTSIDE, WINDOW_WALL, COUNTER = ("WorldBackground",), ("Window", "Curtains", "WindowDecoration"), (
    "Counter", "TableCloth", "CashRegister", "Retail", "CupHolder", "Decoration", "Napkin", "Hashi")
SLOT_ORDER = OUTSIDE + WINDOW_WALL + COUNTER + ("Bento",)  # the order they stand in the scene


def slot_path(category):
    return "Bento" if category == "Bento" else f"Scenery{category}"


def scenery_slot(category):
    folder = next(f for c, f, _ in SCENERY if c == category)
    slot = {"type": "ScenaryCustomizableObject", "sCSOBuilder": scenery_default(folder)}
    if category == "WorldBackground":
        return node(slot_path(category), {"anchor": "stretch"}, [image("", raycastTarget=False), slot])
    x, y, w, h = SLOT_RECTS[category]
    return node(slot_path(category), {"anchor": "top", "pos": [x, y], "size": [w, h]},
                [image("", preserveAspect=True, raycastTarget=False), slot])


def scenery_slots(*categories):
    return [scenery_slot(c) for c in categories]


def top_bar():
    return node("TopBar", {"anchor": "stretchTop", "pivot": [0.5, 0], "offsets": [0, 0, 0, -84]}, [
        {"type": "DayTakingsUI", "badge": "Canvas/TopBar/Takings", "takingsText": "Canvas/TopBar/Takings/Text",
         "popScale": 1.3, "popSeconds": 0.35}], [
        node("Wallet", {"anchor": "topLeft", "pivot": [0, 0], "pos": [16, 12], "size": [200, 60]},
             [sliced("PanelCream", 30)], [
                 node("Coin", {"anchor": "left", "pos": [34, 0], "size": [48, 48]}, [image("Coin", raycastTarget=False)]),
                 label("Money", "0", 34, {"anchor": "stretch", "offsets": [64, 0, 12, 0]}, alignment="MiddleLeft")]),
        node("Takings", {"anchor": "topLeft", "pivot": [0, 0.5], "pos": [24, 104], "size": [184, 40]},
             [sliced("PanelMint", 20, raycastTarget=False)],
             [label("Text", "In the till: 0", 24, {"anchor": "stretch", "offsets": [10, 0, 10, 0]}, wrap=False, bestFit=True,
                    minSize=14)], active=False),
        node("DayBar", {"anchor": "top", "pos": [0, 42], "size": [250, 34]}, [image("TimerBarBack", raycastTarget=False)], [
            selected_glow(),
            node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillMethod="Horizontal",
                                                       raycastTarget=False)])]),
        node("Level", {"anchor": "topRight", "pivot": [1, 0], "pos": [-16, 12], "size": [200, 60]},
             [sliced("PanelCream", 30)], [
                 node("Star", {"anchor": "left", "pos": [34, 0], "size": [48, 48]}, [image("Star", raycastTarget=False)]),
                 label("Lv", "Lv", 26, {"anchor": "stretch", "offsets": [64, 2, 90, 26]}, alignment="MiddleLeft"),
                 label("Value", "1", 30, {"anchor": "stretch", "offsets": [104, 0, 12, 26]}, alignment="MiddleLeft"),
                 node("Xp", {"anchor": "stretchBottom", "pivot": [0.5, 1], "offsets": [64, -22, 16, 10]},
                      [image("TimerBarBack", raycastTarget=False),
                       {"type": "Slider", "fillRect": "Canvas/TopBar/Level/Xp/Fill", "minValue": 0, "maxValue": 1,
                        "value": 0, "interactable": False}],
                      [node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", color="#f7c948", raycastTarget=False)])])]),
    ])


def sign():
    return node("SignHolder", {"anchor": "top", "pos": [195, 95], "size": [10, 10]}, children=[
        node("Sign", {"anchor": "top", "pivot": [0.5, 0], "pos": [0, 40], "size": [200, 138]},
             [image("SignClosed"), {"type": "Button"}],
             [node("Caption", {"pos": [0, 18], "size": [150, 44]}, [sliced("PanelCream", 20)],
                   [label("Label", "Closed", 26, {"anchor": "stretch", "offsets": [10, 0, 10, 0]}, wrap=False, bestFit=True,
                          minSize=14)]),
              # Part of the sign, so that tapping the hand that points at it opens the day too.
              node("ClickIndicator", {"anchor": "top", "pos": [-80, 110], "size": [90, 90], "rotation": 25},
                   [image("PointingHand")], active=False)]),
    ])


ORDER_SLOTS = 7  # one for every item the bento holds: 2 carbs, 2 protein, 2 vegetables, 1 drink


def order_window():
    # Seven slots across the bubble, 78 apart, so a full order shows whole even at 450 x 800.
    step = 78
    first = 300 - (ORDER_SLOTS - 1) / 2 * step

    def slot(i):
        path = f"Canvas/Order/Slots/Slot{i + 1}"
        return node(f"Slot{i + 1}", {"anchor": "left", "pos": [round(first + i * step), 12], "size": [74, 74]},
                    [image("OrderSlot", raycastTarget=False)], [
                        node("Item", {"anchor": "stretch", "offsets": [6, 6, 6, 6]},
                             [image("", color=[1, 1, 1, 0], preserveAspect=True, raycastTarget=False),
                              {"type": "OrderSlot", "slotImage": f"{path}/Item", "placedMark": f"{path}/Placed"}]),
                        node("Placed", {"anchor": "bottomRight", "pos": [-8, -8], "size": [34, 34]},
                             [image("Tick", raycastTarget=False)], active=False)])

    slots = [slot(i) for i in range(ORDER_SLOTS)]
    return node("Order", {"anchor": "top", "pos": [0, 585], "size": [600, 150]}, [
        image("OrderWindow", raycastTarget=False),
        {"type": "Outline", "enabled": False, "effectColor": HIGHLIGHT, "effectDistance": [7, 7]},
        {"type": "OrderHandlerUI", "orderTimerSlider": "Canvas/Order/Timer",
         "orderSlots": [f"Canvas/Order/Slots/Slot{i + 1}/Item" for i in range(ORDER_SLOTS)],
         "deliveryTimerFilledImage": "Canvas/DeliveryTimer/Panel/Bar/Fill"}], [
        node("Slots", {"anchor": "stretch"}, children=slots),
        node("Timer", {"anchor": "bottom", "pos": [0, 18], "size": [520, 26]},
             [image("TimerBarBack", raycastTarget=False),
              {"type": "Slider", "fillRect": "Canvas/Order/Timer/Fill", "minValue": 0, "maxValue": 20,
               "value": 20, "interactable": False}],
             [selected_glow(), node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", raycastTarget=False)])]),
    ])


def bento():
    # Compartments of the 480 x 360 box picture, drawn here at 400 x 300.
    boxes = {"Carbs": (30, 30, 236, 170), "Protein": (244, 30, 450, 170),
             "Vegetables": (30, 178, 236, 318), "Drink": (244, 178, 450, 318)}
    k = 400 / 480
    places = []
    for part, (x0, y0, x1, y1) in boxes.items():
        cx, cy = (x0 + x1) / 2 * k, (y0 + y1) / 2 * k
        places.append(node(f"{part}Place", {"anchor": "topLeft", "pos": [round(cx), round(cy)], "size": [10, 10]}))
    template = node("ItemTemplate", {"size": [100, 100]},
                    [image("", preserveAspect=True), {"type": "Button"}, {"type": "ImageRaycastAlphaLimit"}],
                    [node("Wrong", {"anchor": "topRight", "pos": [-16, 16], "size": [40, 40]},
                          [image("Cross", raycastTarget=False)], active=False)],
                    active=False)
    return node("Bento", {"anchor": "top", "pos": [0, 830], "size": [400, 300]}, [
        image("BentoBox", raycastTarget=False),
        {"type": "ScenaryCustomizableObject", "sCSOBuilder": scenery_default("Bento")},
        {"type": "BentoHandlerUI", "emptyItemObject": "Canvas/Bento/ItemTemplate",
         "carbsPlace": "Canvas/Bento/CarbsPlace", "proteinPlace": "Canvas/Bento/ProteinPlace",
         "vegetablePlace": "Canvas/Bento/VegetablesPlace", "drinkPlace": "Canvas/Bento/DrinkPlace",
         "itemSpacing": 80}], [template, *places])


def item_button(menu, part, i, record, count):
    columns = 3
    row, col = divmod(i, columns)
    width = 150
    x = (col - (min(count, columns) - 1) / 2) * (width + 24)
    y = -8 + row * 118 - (59 if count > columns else 0)
    path = f"Canvas/ItemPanel/{menu}/{part}/{record['itemName']}"
    return node(record["itemName"], {"pos": [round(x), round(y)], "size": [width, 108]},
                [sliced("PanelBlue", 48, color="#ffffff"), {"type": "Button"},
                 {"type": "ItemButton", "item": record["itemName"], "toast": "Canvas/Toast"}], [
        node("Picture", {"anchor": "stretch", "offsets": [30, 8, 30, 8]},
             [image(record["itemSprite"], preserveAspect=True, raycastTarget=False)]),
        node("Lock", {"anchor": "stretch"}, [sliced("PanelCream", 48, color=[0.2, 0.15, 0.25, 0.55], raycastTarget=False)], [
            node("Padlock", {"anchor": "topRight", "pos": [-22, 24], "size": [44, 44]},
                 [image("LockOverlay", raycastTarget=False)]),
            node("Tag", {"anchor": "bottom", "pos": [0, -18], "size": [110, 44]}, [image("PriceTag", raycastTarget=False)]),
            # Within the tag's body, right of its hole, so that "Rate us!" and "Lv: 18" fit.
            node("Price", {"anchor": "bottom", "pos": [10, -18], "size": [78, 36]},
                 [text(str(record["buyPrice"]), 26, raycastTarget=False, wrap=False, bestFit=True, minSize=12)]),
        ]),
    ])


def item_page(menu, part, shown):
    records = food_records(menu, part)
    group = {"type": "CanvasGroup", "alpha": 1 if shown else 0, "interactable": shown, "blocksRaycasts": shown}
    names = PART_NAMES[part]
    title = node("Title", {"anchor": "top", "pos": [0, 30], "size": [400, 44]},
                 [text(names[0], 32), {"type": "LocalTranslation", "english": names[0], "portuguese": names[1],
                                       "spanish": names[2], "italian": names[3]}])
    buttons = [item_button(menu, part, i, r, len(records)) for i, r in enumerate(records)]
    return node(part, {"anchor": "stretch"}, [group], [title, node("Buttons", {"anchor": "stretch", "offsets": [0, 50, 0, 0]},
                                                                    children=buttons)])


def menu_panel(menu, shown):
    group = {"type": "CanvasGroup", "alpha": 1 if shown else 0, "interactable": shown, "blocksRaycasts": shown}
    # Each menu opens on its first page: the panel's own group hides the whole menu while it is not
    # the current one.
    pages = [item_page(menu, part, i == 0) for i, part in enumerate(PARTS)]
    base = f"Canvas/ItemPanel/{menu}"
    arrows = [
        node("Previous", {"anchor": "left", "pos": [8, 25], "size": [64, 64]},
             [image("ArrowLeft"), {"type": "Button", "onClick": [
                 call(base, "SelectPreviousButtonWindow", "ItemButtonsHandlerUI"),
                 call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
        node("Next", {"anchor": "right", "pos": [-8, 25], "size": [64, 64]},
             [image("ArrowRight"), {"type": "Button", "onClick": [
                 call(base, "SelectNextButtonWindow", "ItemButtonsHandlerUI"),
                 call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
    ]
    return node(menu, {"anchor": "stretch"}, [group, {"type": "ItemButtonsHandlerUI", "buttonsWindows": [
        f"{base}/{part}" for part in PARTS]}], pages + arrows)


def item_panel():
    return node("ItemPanel", {"anchor": "bottom", "pos": [0, -140], "size": [704, 290]}, [
        sliced("PanelCream", 48),
        {"type": "FoodMenuHandlerUI", "japaneseFoodButtons": ["Canvas/ItemPanel/Japanese"],
         "koreanFoodButtons": ["Canvas/ItemPanel/Korean"], "chineseFoodButtons": ["Canvas/ItemPanel/Chinese"]}],
        [menu_panel(menu, menu == "Japanese") for menu in MENUS])


def side_menu():
    return node("SideMenu", {"anchor": "topLeft", "pos": [80, 160], "size": [10, 10]}, children=[
        node("Administrators", {"pos": [0, 0], "size": [88, 88]}, [
            image("IconAdministrators"),
            {"type": "Button", "onClick": [call("Canvas/AdminWindow", "SetActive", arg=True),
                                           call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}], [
            node("Portrait", {"anchor": "stretch", "offsets": [8, 8, 8, 8]}, [sliced("PanelCream", 30, raycastTarget=False)], [
                node("Picture", {"anchor": "stretch", "offsets": [4, 4, 4, 4]},
                     [image("", preserveAspect=True, raycastTarget=False)])])]),
        node("Gallery", {"pos": [0, 300], "size": [88, 88]}, [
            image("IconGallery"),
            {"type": "Button", "onClick": open_gallery()}]),
        node("Settings", {"pos": [0, 200], "size": [88, 88]}, [
            image("IconSettings"),
            {"type": "Button", "onClick": [call("Canvas/SettingsWindow", "SetActive", arg=True),
                                           call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
        node("Scenery", {"pos": [592, 170], "size": [76, 76]}, [
            image("IconShop"),
            {"type": "Button", "onClick": [call("Canvas/CustomizationWindow", "SetActive", arg=True),
                                           call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
        node("Relaxed", {"pos": [592, 252], "size": [76, 76]}, [
            image("IconRelaxedBento"), {"type": "DisableInteractionGameState", "gameState": "STOPPED"},
            {"type": "Button", "onClick": [
                call("Managers/Relaxed", "ChangeRelaxedBentoWindowState", "RelaxedBentoHandler", True),
                call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
        node("Screenshot", {"pos": [0, 100], "size": [88, 88]}, [
            image("IconScreenshot"), {"type": "TakeScreenshot", "flash": "Canvas/Flash", "toast": "Canvas/Toast",
                                      "shutter": "Managers/Audio/ShutterSource"},
            {"type": "Button", "onClick": [call("Canvas/SideMenu/Screenshot", "DoIt", "TakeScreenshot"),
                                           call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
        node("MiniRoom", {"pos": [592, 334], "size": [76, 76]}, [
            image("IconMiniRoom"),
            {"type": "Button", "onClick": [call("Managers/MiniRoom", "EnableMiniRoomWindow", "MiniRoomHandler"),
                                           call("Canvas/WatchForCoins", "SetActive", arg=False),
                                           call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
    ])


# ------------------------------------------------------------------- cues ---
def track(path, prop, *keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def one_shot(name, length, tracks, events=()):
    """An animator that plays one clip each time its node is shown, then hides the node."""
    clip = {"name": name, "length": length, "tracks": tracks + [track("", "Active", (0, 1), (length, 0))],
            "events": list(events)}
    return {"type": "Animator", "clips": [clip], "defaultState": name}


def cues():
    pop = [track("", "ScaleX", (0, 0), (0.25, 1.3), (0.45, 1)), track("", "ScaleY", (0, 0), (0.25, 1.3), (0.45, 1)),
           track("", "ColorA", (0, 1), (0.8, 1), (1.2, 0))]
    return node("Cues", {"anchor": "stretch"}, children=[
        node("Lid", {"anchor": "top", "pos": [0, 830], "size": [404, 304]}, [
            sliced("PanelPink", 48, raycastTarget=False),
            one_shot("Close", 1.4, [track("", "ScaleY", (0, 0), (0.35, 1), (1.1, 1), (1.4, 0)),
                                    track("", "ColorA", (0, 1), (1.1, 1), (1.4, 0))])], [
            node("Ribbon", {"anchor": "stretchCenter", "size": [60, 0]}, [image("", color="#e06080", raycastTarget=False)]),
        ], active=False),
        node("Heart", {"anchor": "top", "pos": [0, 780], "size": [150, 150]},
             [image("Heart", raycastTarget=False),
              one_shot("Pop", 1.2, pop + [track("", "PosY", (0, 780), (1.2, 700))])], active=False),
        node("Coins", {"anchor": "top", "pos": [-120, 800], "size": [90, 90]},
             [image("Coin", raycastTarget=False),
              one_shot("Fly", 1.2, [track("", "PosX", (0, -120), (1.2, -250)), track("", "PosY", (0, 800), (1.2, 60)),
                                    track("", "ColorA", (0, 1), (1, 1), (1.2, 0))])], active=False),
        node("Missed", {"anchor": "top", "pos": [-45, 250], "size": [260, 84]}, [
            sliced("PanelPink", 40, raycastTarget=False),
            one_shot("Pop", 1.6, [track("", "ScaleX", (0, 0), (0.2, 1.2), (0.35, 1)), track("", "ScaleY", (0, 0), (0.2, 1.2), (0.35, 1)),
                                  track("", "PosY", (0, 250), (1.6, 200)), track("", "ColorA", (0, 1), (1.2, 1), (1.6, 0))])],
             [label("Label", "Missed!", 36, color="#c0304f")], active=False),
        node("Angry", {"anchor": "top", "pos": [-175, 270], "size": [110, 110]},
             [image("AngryMark", raycastTarget=False),
              {"type": "Animator", "defaultState": "Angry", "clips": [{"name": "Angry", "length": 1, "loop": True, "tracks": [
                  track("", "ScaleX", (0, 0.8), (0.5, 1.15), (1, 0.8)), track("", "ScaleY", (0, 0.8), (0.5, 1.15), (1, 0.8))]}]}],
             active=False),
    ])


def combo_cue():
    # Slides in at the right of the shop window, clear of the customer, the order and the bento.
    figure = node("ComboCue", {"anchor": "topRight", "pos": [-115, 355], "size": [200, 300]}, [
        image("", preserveAspect=True, raycastTarget=False),
        {"type": "DisableSelf"},
        {"type": "Animator", "defaultState": "Idle", "clips": [
            {"name": "Idle", "length": 0.5, "loop": True},
            {"name": "Combo", "length": 2.2, "tracks": [track("", "PosX", (0, 260), (0.4, -115), (1.8, -115), (2.2, 260))],
             "events": [{"time": 2.2, "function": "DisableInstant"}]}],
         "transitions": [{"to": "Combo", "trigger": "Combo"}, {"from": "Combo", "to": "Idle"}]}], active=False)
    caption = node("ComboCaption", {"anchor": "topRight", "pos": [-120, 170], "size": [220, 60]}, [sliced("PanelPink", 30)], [
        node("Text", {"anchor": "stretch", "offsets": [8, 0, 8, 0]},
             [text("Combo x{0}!", 32, color="#c0304f", wrap=False)])], active=False)
    return [figure, caption]


# --------------------------------------------------------------- tutorials ---
def tutorial_helper():
    base = "Canvas/Tutorial"
    return {"type": "TutorialHelper", "tutorialWindow": base, "dialogueBoxWindow": f"{base}/DialogueBox",
            "dialogueBox": f"{base}/DialogueBox/Line", "dialogueBoxButton": f"{base}/DialogueBox",
            "tutorialTalkCharacter": f"{base}/DialogueBox/Host", "pointingHand": f"{base}/Indicator",
            "overlayDim": f"{base}/Dim"}


def first_day_tutorial():
    # The dialogue box stands over the empty bento at first (the overlay's own place), goes to the
    # middle of the screen to explain the bento, and up over the shop window while the bento and the
    # timers are pointed out.
    return {"type": "Tutorial", "orderItemsWindow": "Canvas/Order", "orderTimerSlider": "Canvas/Order/Timer",
            "dayTimer": "Canvas/TopBar/DayBar", "showAdminWindowButton": "Canvas/SideMenu/Administrators",
            "showGalleryWindowButton": "Canvas/SideMenu/Gallery", "showCustomizationWindowButton": "Canvas/SideMenu/Scenery",
            "adminNearBentoImage": "Canvas/AdminFigure", "startDayWindow": "Canvas/StartDayWindow",
            "dialogueBoxCentrePosition": [0, -15], "dialogueBoxAsidePosition": [0, -330]}


def window_tutorials():
    """The staff window's, the decoration shop's and the customization window's, each with its dialogue box at
    the bottom of the screen, below the window's own buttons."""
    base = "Canvas/AdminWindow/Panel"
    bottom = [0, 505]
    return [
        {"type": "TutorialAdminWindow", "dialogueBoxPosition": bottom, "administratorHandlerUI": "Canvas",
         "showAdminWindowButton": "Canvas/SideMenu/Administrators", "showGalleryButton": f"{base}/Memories",
         "closeAdminWindowButton": f"{base}/Close", "adminsButtons": [f"{base}/{a}" for a in ADMINISTRATORS]},
        {"type": "TutorialPurchaseCustomization", "dialogueBoxPosition": bottom,
         "showPurchaseItemButton": "Canvas/CustomizationWindow/Panel/Shop",
         "showCloseButton": "Canvas/SceneryShopWindow/Panel/Close"},
        {"type": "TutorialSelectCustomization", "dialogueBoxPosition": bottom,
         "showCustomizeButton": "Canvas/SideMenu/Scenery", "showCloseButton": "Canvas/CustomizationWindow/Panel/Close"},
    ]


def pointing_hand():
    """The template of the pointing hand: hangs below what it marks, finger up, bobbing towards it."""
    return node("Indicator", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, -22], "size": [84, 84]}, [
        {"type": "Animator", "defaultState": "Point", "clips": [{"name": "Point", "length": 0.9, "loop": True, "tracks": [
            track("Hand", "PosY", (0, 8), (0.45, -6), (0.9, 8))]}]}], [
        node("Hand", {"size": [84, 84]}, [image("PointingHand", preserveAspect=True, raycastTarget=False)])],
        active=False)


def tutorial_overlay():
    """The host's dialogue box over a light dim that keeps the shop still while she talks."""
    box = node("DialogueBox", {"pos": [0, 190], "size": [680, 240]}, [sliced("PanelCream", 48), {"type": "Button"}], [
        node("Host", {"anchor": "topRight", "pivot": [0.5, 1], "pos": [-110, 14], "size": [190, 290]},
             [image("AmiruFull0", preserveAspect=True, raycastTarget=False)]),
        node("Name", {"anchor": "topLeft", "pivot": [0, 0.5], "pos": [40, 0], "size": [170, 50]},
             [sliced("PanelPink", 24, raycastTarget=False)], [label("Label", "Amiru", 28, color="#a8304f")]),
        node("Line", {"anchor": "stretch", "offsets": [34, 34, 34, 40]},
             [text("", 28, alignment="MiddleLeft", bestFit=True, minSize=18)]),
        node("Next", {"anchor": "bottomRight", "pos": [-34, -26], "size": [36, 36]},
             [image("ArrowRight", preserveAspect=True, raycastTarget=False), pulse("PosX", -34, -24, 0.8)]),
    ])
    return node("Tutorial", {"anchor": "stretch"}, children=[
        node("Dim", {"anchor": "stretch"}, [image("", color=[0.1, 0.05, 0.15, 0.28])]),
        box,
        pointing_hand(),
    ], active=False)


# ---------------------------------------------------------------- windows ---
def window(name, panel_size, panel_children, panel_sprite="PanelCream", active=False, extra=()):
    path = f"Canvas/{name}"
    return node(name, {"anchor": "stretch"}, [
        {"type": "AnimateWindowOpenClose", "windowToAnimate": [f"{path}/Panel"], "speed": 0.35}, *extra], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"size": panel_size}, [sliced(panel_sprite, 48)], panel_children),
    ], active=active)


def close_window(name):
    return call(f"Canvas/{name}", "DisableObject", "AnimateWindowOpenClose")


DIFFICULTY_NAMES = {"easy": ("Easy", "Fácil", "Fácil", "Facile"), "normal": ("Normal", "Normal", "Normal", "Normale"),
                    "hard": ("Hard", "Difícil", "Difícil", "Difficile")}


def difficulty_row():
    row = []
    for i, (name, arg) in enumerate((("Easy", "easy"), ("Normal", "normal"), ("Hard", "hard"))):
        b = button(name, {"pos": [(i - 1) * 170, 0], "size": [156, 76]}, "PanelCream", name,
                   [call("Managers/GameDifficulty", "SetGameDifficulty", "GameDifficulty", arg),
                    call("Managers/Audio", "PlayButtonSFX", "PlayAudio")], size=28)
        words = DIFFICULTY_NAMES[arg]
        b["children"][0]["components"].append({"type": "LocalTranslation", "english": words[0], "portuguese": words[1],
                                               "spanish": words[2], "italian": words[3]})
        row.append(b)
    return node("Difficulty", {"pos": [0, 70], "size": [520, 80]}, children=row)


def start_day_window():
    return window("StartDayWindow", [600, 680], [
        label("Title", "Open the shop?", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        label("Description", "Customers are waiting for their bentos!", 30,
              {"anchor": "top", "pos": [0, 190], "size": [520, 140]}),
        difficulty_row(),
        node("DifficultyInfo", {"pos": [0, 150], "size": [520, 70]},
             [text("", 24, color="#7a5a7c"),
              {"type": "DifficultyDescriptionUI", "descriptionText": "Canvas/StartDayWindow/Panel/DifficultyInfo"}]),
        button("Go", {"anchor": "bottom", "pos": [0, -70], "size": [280, 96]}, "ButtonMint", "Let's go!", [
            call("Managers", "SetNextGameState", "GameManager"), close_window("StartDayWindow"),
            call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
        node("Close", {"anchor": "topRight", "pos": [-20, 20], "size": [72, 72]},
             [image("ButtonClose"), {"type": "Button", "onClick": [close_window("StartDayWindow")]}]),
    ])


SUMMARY_ROWS = (("Served", "Orders served"), ("Missed", "Orders missed"), ("Takings", "Takings"), ("Bonus", "Bonus"),
                ("Xp", "Experience"), ("Sold", "Relaxed bento sold"))


def summary_row(name, caption, y, size=28, value_color=INK):
    return node(name, {"anchor": "top", "pos": [0, y], "size": [480, 40]}, children=[
        label("Caption", caption, size, {"anchor": "stretch"}, alignment="MiddleLeft"),
        label("Value", "0", size, {"anchor": "stretch"}, alignment="MiddleRight", color=value_color),
    ])


def day_summary():
    base = "Canvas/EndDayScreen/Panel/Summary"
    rows = [summary_row(name, caption, 36 + i * 42) for i, (name, caption) in enumerate(SUMMARY_ROWS)]
    rows[-1]["active"] = False  # shown when a relaxed bento sold at the day's end
    payout = node("Payout", {"anchor": "bottom", "pos": [0, -40], "size": [480, 56]}, [sliced("PanelCream", 20, raycastTarget=False)], [
        node("Coin", {"anchor": "left", "pos": [34, 0], "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
        label("Caption", "Payout", 32, {"anchor": "stretch", "offsets": [66, 0, 16, 0]}, alignment="MiddleLeft"),
        label("Value", "0", 38, {"anchor": "stretch", "offsets": [66, 0, 16, 0]}, alignment="MiddleRight", color="#c07a10"),
    ])
    return node("Summary", {"anchor": "top", "pos": [0, 830], "size": [540, 362]},
                [sliced("PanelBlue", 40, raycastTarget=False)], [*rows, payout])


def day_summary_ui():
    """Lives on the canvas, which is always shown, to count the day from its start."""
    base = "Canvas/EndDayScreen/Panel/Summary"
    fields = {"type": "DaySummaryUI", "countUpSeconds": 1.2}
    for name, _ in SUMMARY_ROWS + (("Payout", ""),):
        key = name[0].lower() + name[1:]
        fields[f"{key}Text"] = f"{base}/{name}/Value"
        fields[f"{key}Caption"] = f"{base}/{name}/Caption"
    return fields


def end_day_window():
    return window("EndDayScreen", [620, 1180], [
        label("Title", "Closing time!", 46, {"anchor": "top", "pos": [0, 66], "size": [520, 70]}),
        node("ClosedSign", {"anchor": "top", "pos": [0, 170], "size": [170, 117]}, [image("SignClosed", raycastTarget=False)],
             [node("Caption", {"pos": [0, 15], "size": [128, 38]}, [sliced("PanelCream", 16)],
                   [label("Label", "Closed", 24, {"anchor": "stretch", "offsets": [8, 0, 8, 0]}, wrap=False, bestFit=True,
                          minSize=12)])]),
        node("Memory", {"anchor": "top", "pos": [0, 420], "size": [370, 260]}, [sliced("PanelBlue", 40, raycastTarget=False)], [
            node("Picture", {"anchor": "stretch", "offsets": [12, 12, 12, 12]},
                 [image("", preserveAspect=True, raycastTarget=False)])]),
        label("Description", "Great work today. Here is what you earned.", 26,
              {"anchor": "top", "pos": [0, 600], "size": [540, 80]}),
        day_summary(),
        button("Nice", {"anchor": "bottom", "pos": [0, -66], "size": [280, 96]}, "ButtonMint", "Nice!", [
            call("Managers", "SetNextGameState", "GameManager"), close_window("EndDayScreen"),
            call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ], extra=[{"type": "EndGameNotificationsDisableCheck"}])


def purchase_window():
    not_enough = node("NotEnough", {"anchor": "stretch"}, [], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"size": [560, 420]}, [sliced("PanelPink", 48)], [
            label("Title", "Sorry!", 44, {"anchor": "top", "pos": [0, 70], "size": [480, 70]}),
            label("Description", "You don't have enough coins yet.", 30, {"anchor": "top", "pos": [0, 175], "size": [480, 120]}),
            button("Close", {"anchor": "bottom", "pos": [0, -64], "size": [240, 90]}, "ButtonSky", "Close", [
                call("Canvas/PurchaseWindow/NotEnough", "SetActive", arg=False),
                close_window("PurchaseWindow")]),
        ]),
    ], active=False)
    w = window("PurchaseWindow", [600, 680], [
        label("Title", "Unlock this item?", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Picture", {"anchor": "top", "pos": [0, 200], "size": [150, 150]}, [image("", preserveAspect=True, raycastTarget=False)]),
        label("Name", "", 36, {"anchor": "top", "pos": [0, 306], "size": [520, 54]}, wrap=False, bestFit=True, minSize=18),
        node("Price", {"anchor": "top", "pos": [0, 362], "size": [260, 52]}, [sliced("PanelCream", 20, raycastTarget=False)], [
            node("Coin", {"anchor": "left", "pos": [30, 0], "size": [40, 40]}, [image("Coin", raycastTarget=False)]),
            label("Value", "", 30, {"anchor": "stretch", "offsets": [56, 0, 12, 0]}, color="#c07a10", wrap=False, bestFit=True,
                  minSize=14)]),
        label("Description", "It will be yours for good.", 28, {"anchor": "top", "pos": [0, 450], "size": [520, 90]}),
        button("Yes", {"anchor": "bottom", "pos": [-140, -70], "size": [240, 96]}, "ButtonMint", "Buy"),
        button("No", {"anchor": "bottom", "pos": [140, -70], "size": [240, 96]}, "ButtonPink", "Cancel"),
    ])
    w["children"].append(not_enough)
    return w


def level_up_window():
    tile = node("Tile", {"anchor": "top", "size": [104, 104]}, [sliced("PanelBlue", 40, raycastTarget=False)], [
        node("Picture", {"anchor": "stretch", "offsets": [10, 10, 10, 10]},
             [image("", preserveAspect=True, raycastTarget=False)])], active=False)
    title = node("Title", {"anchor": "top", "pos": [0, 70], "size": [520, 70]},
                 [text("Level up!", 46), {"type": "LocalTranslation", "english": "Level up!", "portuguese": "Subiu de nível!",
                                          "spanish": "¡Subes de nivel!", "italian": "Livello superiore!"}])
    return window("LevelUpWindow", [600, 720], [
        title,
        node("Level", {"anchor": "top", "pos": [0, 170], "size": [140, 140]}, [image("Star", raycastTarget=False)],
             [label("Value", "2", 46, {"anchor": "stretch", "offsets": [0, 18, 0, 0]})]),
        node("Tiles", {"anchor": "top", "pos": [0, 330], "size": [10, 10]}),
        tile,
        button("Close", {"anchor": "bottom", "pos": [0, -64], "size": [260, 90]}, "ButtonMint", "OK",
               [close_window("LevelUpWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ], extra=[{"type": "EndGameNotificationsDisableCheck"}])


def volume_slider(name, y, caption, method, value):
    base = f"Canvas/SettingsWindow/Panel/{name}"
    return node(name, {"anchor": "top", "pos": [0, y], "size": [480, 90]}, children=[
        label("Caption", caption, 28, {"anchor": "stretchTop", "pivot": [0.5, 0], "offsets": [0, 0, 0, -36]},
              alignment="MiddleLeft"),
        node("Slider", {"anchor": "stretchBottom", "pivot": [0.5, 1], "offsets": [10, -40, 10, 6]},
             [image("TimerBarBack"),
              {"type": "Slider", "fillRect": f"{base}/Slider/Fill", "handleRect": f"{base}/Slider/Handle",
               "minValue": 0, "maxValue": 1, "value": value,
               "onValueChanged": [call("Canvas/SettingsWindow", method, "ConfigurationWindow")]}], [
                 node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", raycastTarget=False)]),
                 node("Handle", {"anchor": "stretch", "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
             ]),
    ])


# --- Progress that moves between devices: the settings window's export and import -----------------------------------

TRANSFER = "Canvas/ProgressTransfer"


def progress_transfer_buttons(y):
    """Export and import side by side in the settings window, and the window's own short message."""
    audio = "Managers/Audio"
    return [
        button(name, {"anchor": "top", "pos": [x, y], "size": [260, 84]}, "ButtonSky", caption,
               [call(TRANSFER, f"{name}Progress", "ProgressTransferHandler"), call(audio, "PlayButtonSFX", "PlayAudio")],
               size=26)
        for name, x, caption in (("Export", -140, "Export progress"), ("Import", 140, "Import progress"))
    ] + [toast("Canvas/SettingsWindow/Panel/Toast", -190)]


def progress_transfer():
    """The keeper of the export and import: always active, so that it tells of an import after the restart."""
    return node("ProgressTransfer", components=[{
        "type": "ProgressTransferHandler", "toast": "Canvas/SettingsWindow/Panel/Toast", "shopToast": "Canvas/Toast"}])

# --- end of the progress transfer -------------------------------------------------------------------------------------


def settings_window():
    audio = "Managers/Audio"
    w = window("SettingsWindow", [600, 1000], [
        label("Title", "Settings", 44, {"anchor": "top", "pos": [0, 64], "size": [520, 70]}),
        button("Mute", {"anchor": "top", "pos": [0, 170], "size": [360, 84]}, "ButtonSky", "Mute sound",
               [call("Canvas/SettingsWindow", "ChangeMuteStateButton", "ConfigurationWindow")], size=30),
        volume_slider("Music", 270, "Music", "UpdateMusicVolume", 0.35),
        volume_slider("Effects", 380, "Sound effects", "UpdateSfxVolumes", 0.8),
        volume_slider("Voices", 490, "Voices", "UpdateVoiceVolume", 1),
        button("Language", {"anchor": "top", "pos": [0, 620], "size": [360, 84]}, "ButtonLemon", "Change language",
               [call("Canvas/LanguageWindow", "SetActive", arg=True), call(audio, "PlayButtonSFX", "PlayAudio")], size=30),
        *progress_transfer_buttons(720),
        # Said once in a browser that may clear the game's storage.
        node("StorageNote", {"anchor": "top", "pos": [0, 800], "size": [540, 48]}, [text("", 17, wrap=True)],
             active=False),
        node("Privacy", {"anchor": "bottom", "pos": [0, -120], "size": [400, 36]}, [
            text("Privacy policy", 22, raycastTarget=True),
            {"type": "Button", "onClick": [call("Rewards/Links", "OpenPrivacyPolicy", "OpenLink")]}]),
        button("Close", {"anchor": "bottom", "pos": [0, -60], "size": [240, 84]}, "ButtonMint", "OK",
               [close_window("SettingsWindow"), call(audio, "PlayButtonSFX", "PlayAudio")]),
    ])
    base = "Canvas/SettingsWindow/Panel"
    w["components"].append({
        "type": "ConfigurationWindow",
        "sfxSources": [f"Managers/Audio/{n}" for n in ("ButtonSource", "CashSource", "CloseWindowSource", "OpenWindowSource",
                                                       "MissedSource", "ShutterSource")],
        "voiceSource": "Managers/Audio/VoiceSource", "musicVolumeSlider": f"{base}/Music/Slider",
        "sfxVolumeSlider": f"{base}/Effects/Slider", "voicesVolumeSlider": f"{base}/Voices/Slider",
        "configurationWindowTitleText": f"{base}/Title", "cWChangeLanguageText": f"{base}/Language/Label",
        "cWMuteAudioText": f"{base}/Mute/Label", "cWMusicVolumeText": f"{base}/Music/Caption",
        "cWSFXVolumeText": f"{base}/Effects/Caption", "cWVoicesVolumeText": f"{base}/Voices/Caption",
        "privacyPolicyText": f"{base}/Privacy", "storageNotKeptText": f"{base}/StorageNote",
        "exportProgressText": f"{base}/Export/Label", "importProgressText": f"{base}/Import/Label",
        "muteButtonImage": f"{base}/Mute",
        "soundOnSprite": "ButtonSky", "mutedSprite": "ButtonGrey"})
    return w


def back_button(base):
    b = button("Back", {"anchor": "bottom", "pos": [130, -60], "size": [230, 84]}, "ButtonSky", "Back",
               [call("Canvas", "AdminDetailsWindowDisabled", "AdministratorHandlerUI"),
                call(f"{base}/Details", "SetActive", arg=False)], size=30)
    b["children"][0]["components"].append({"type": "LocalTranslation", "english": "Back", "portuguese": "Voltar",
                                           "spanish": "Atrás", "italian": "Indietro"})
    return b


def admin_window():
    base = "Canvas/AdminWindow/Panel"
    roster = []
    for i, a in enumerate(ADMINISTRATORS):
        row, col = divmod(i, 5)
        roster.append(node(a, {"anchor": "top", "pos": [(col - 2) * 118, 200 + row * 130], "size": [108, 118]}, [
            sliced("PanelBlue", 40),
            {"type": "Button"},
            {"type": "AdministratorUIButton", "administratorHandler": "Managers/Administrators",
             "administrator": f"Managers/Administrators/{a}", "window": "Canvas"}], [
            node("Picture", {"anchor": "stretch", "offsets": [8, 8, 8, 8]},
                 [image(f"{a}Portrait0", preserveAspect=True, raycastTarget=False)]),
            node("locked", {"anchor": "stretch"}, [sliced("PanelCream", 40, color=[0.2, 0.15, 0.25, 0.55], raycastTarget=False)],
                 [node("Padlock", {"size": [48, 48]}, [image("LockOverlay", raycastTarget=False)])]),
            # The name keeps within the ribbon's straight part, clear of its rounded ends.
            node("Name", {"anchor": "bottom", "pos": [0, -16], "size": [110, 30]}, [sliced("PanelCream", 14, raycastTarget=False)],
                 [label("Label", a, 19, {"anchor": "stretch", "offsets": [17, 0, 17, 0]}, wrap=False, bestFit=True, minSize=10)]),
        ]))
    outfit_template = node("OutfitTemplate", {"anchor": "top", "size": [96, 96]}, [sliced("PanelCream", 30), {"type": "Button"}], [
        node("Picture", {"anchor": "stretch", "offsets": [6, 6, 6, 6]}, [image("", preserveAspect=True, raycastTarget=False)]),
        node("Lock", {"anchor": "stretch"}, [sliced("PanelCream", 30, color=[0.2, 0.15, 0.25, 0.55], raycastTarget=False)],
             [node("Padlock", {"size": [40, 40]}, [image("LockOverlay", raycastTarget=False)])]),
    ], active=False)
    details = node("Details", {"anchor": "stretch"}, [sliced("PanelCream", 48)], [
        node("Picture", {"anchor": "top", "pos": [-130, 230], "size": [230, 330]}, [image("", preserveAspect=True, raycastTarget=False)]),
        label("Name", "", 40, {"anchor": "top", "pos": [120, 90], "size": [300, 60]}),
        label("Reward", "", 24, {"anchor": "top", "pos": [120, 190], "size": [300, 130]}),
        node("UnlockWith", {"anchor": "top", "pos": [120, 300], "size": [300, 80]}, children=[
            label("Caption", "Unlock with:", 22, {"anchor": "left", "pos": [90, 0], "size": [180, 40]},
                  alignment="MiddleLeft"),
            node("Item", {"anchor": "right", "pos": [-50, 0], "size": [80, 80]}, [image("", preserveAspect=True, raycastTarget=False)]),
        ]),
        label("UnlockDetail", "", 20, {"anchor": "top", "pos": [120, 372], "size": [300, 60]}),
        node("Outfits", {"anchor": "top", "pos": [0, 450], "size": [10, 10]}),
        outfit_template,
        button("Activate", {"anchor": "bottom", "pos": [-130, -60], "size": [230, 84]}, "ButtonMint", "Choose", size=30),
        back_button(base),
    ], active=False)
    title = node("Title", {"anchor": "top", "pos": [0, 80], "size": [560, 70]},
                 [text("Staff", 44)])  # the gallery view writes it from the tables
    memories = button("Memories", {"anchor": "bottom", "pos": [-135, -60], "size": [240, 84]}, "ButtonSky", "Memories",
                      open_gallery(), size=30)
    memories["children"][0]["components"].append({"type": "LocalTranslation", "english": "Memories",
                                                  "portuguese": "Memórias", "spanish": "Recuerdos", "italian": "Ricordi"})
    return window("AdminWindow", [640, 640], [
        title, *roster, memories,
        button("Close", {"anchor": "bottom", "pos": [135, -60], "size": [240, 84]}, "ButtonMint", "OK",
               [close_window("AdminWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
        details,
    ])


def open_gallery():
    """Opening the gallery window, from the side menu or the staff window."""
    return [call("Canvas/GalleryWindow", "SetActive", arg=True), call("Canvas", "GalleryWindowEnabled", "AdministratorHandlerUI"),
            call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]


MENU_ICONS = {"Japanese": "OnigiriIcon", "Korean": "KimbapIcon", "Chinese": "FriedRiceIcon"}


def gallery_tab(name, x, caption, shows, hides):
    base = "Canvas/GalleryWindow/Panel"
    return button(name, {"anchor": "top", "pos": [x, 170], "size": [270, 76]}, "ButtonSky", caption, [
        call(f"{base}/{shows}", "SetActive", arg=True), call(f"{base}/{hides}", "SetActive", arg=False),
        call("Managers/Audio", "PlayButtonSFX", "PlayAudio")], size=28)


def tab_marker(x):
    """The bar under the tab of the page it belongs to, so the shown page's tab stands out."""
    return node("Marker", {"anchor": "top", "pos": [x, 214], "size": [220, 8]},
                [image("", color="#e06080", raycastTarget=False)])


def memories_page():
    tiles = []
    for row, a in enumerate(ADMINISTRATORS):
        for k in range(5):
            tiles.append(node(f"{a}{k + 1}", {"anchor": "top", "pos": [(k - 2) * 114, 50 + row * 92], "size": [106, 80]}, [
                sliced("PanelCream", 20), {"type": "Button"}, {"type": "GalleryPictureButton"}], [
                node("Picture", {"anchor": "stretch", "offsets": [4, 4, 4, 4]},
                     [image(f"{a}Memory{k + 1}", preserveAspect=True, raycastTarget=False)]),
                node("Cover", {"anchor": "stretch"}, [sliced("PanelCream", 20, color=[0.2, 0.15, 0.25, 0.8], raycastTarget=False)]),
                node("Lock", {"size": [40, 40]}, [image("LockOverlay", raycastTarget=False)]),
            ]))
    # The last row ends 12 pixels above the content's end, which the scroll range reaches.
    content = node("Content", {"anchor": "stretchTop", "pivot": [0.5, 0], "offsets": [0, 0, 0, -(10 + len(ADMINISTRATORS) * 92)]},
                   children=tiles)
    view = node("View", {"anchor": "top", "pos": [0, 612], "size": [600, 736]},
                [image("", color=[1, 1, 1, 0.01]), {"type": "RectMask"},
                 {"type": "ScrollView", "content": "Canvas/GalleryWindow/Panel/Memories/View/Content", "vertical": True,
                  "horizontal": False}], [content])
    return node("Memories", {"anchor": "stretch"}, children=[tab_marker(-140), view])


def menu_row(menu, y):
    base = "Canvas/GalleryWindow/Panel/Menus"
    children = [
        node("Icon", {"anchor": "left", "pos": [80, 0], "size": [110, 110]},
             [image(MENU_ICONS[menu], preserveAspect=True, raycastTarget=False)]),
        label("Name", f"{menu} food", 30, {"anchor": "left", "pivot": [0, 0.5], "pos": [150, -22], "size": [220, 50]},
              alignment="MiddleLeft", wrap=False, bestFit=True, minSize=18),
        button("Choose", {"anchor": "right", "pos": [-110, 0], "size": [190, 76]}, "ButtonMint", "Activate", size=26,
               extra=[{"type": "ChangeFoodMenuButton", "foodMenu": menu}]),
    ]
    caption = children[-1]["children"][0]
    caption["rect"] = {"anchor": "stretch", "offsets": [12, 0, 12, 0]}
    caption["components"][0].update(wrap=False, bestFit=True, minSize=14)
    if menu != "Japanese":  # why the menu cannot be chosen yet, when its button alone cannot say
        children[-1]["components"][-1]["noteLabel"] = f"{base}/{menu}/Note"
        children.append(node("Note", {"anchor": "left", "pivot": [0, 0.5], "pos": [150, 26], "size": [250, 40]},
                             [text("", 20, color="#8a6a8c", alignment="MiddleLeft", bestFit=True, minSize=12)],
                             active=False))
    return node(menu, {"anchor": "top", "pos": [0, y], "size": [580, 150]}, [sliced("PanelBlue", 40, raycastTarget=False)],
                children)


def menus_page():
    return node("Menus", {"anchor": "stretch"}, children=[
        tab_marker(140),
        label("Description", "Choose the cuisine your shop serves.", 26, {"anchor": "top", "pos": [0, 300], "size": [560, 100]}),
        label("NowServing", "Now serving", 30, {"anchor": "top", "pos": [0, 390], "size": [560, 50]}),
        *[menu_row(menu, 500 + i * 170) for i, menu in enumerate(MENUS)],
    ], active=False)


def gallery_window():
    title = node("Title", {"anchor": "top", "pos": [0, 80], "size": [560, 70]}, [text("Gallery", 44)])
    return window("GalleryWindow", [660, 1100], [
        title,
        gallery_tab("MemoriesTab", -140, "Memories", "Memories", "Menus"),
        gallery_tab("MenusTab", 140, "Food Menus", "Menus", "Memories"),
        memories_page(), menus_page(),
        button("Close", {"anchor": "bottom", "pos": [0, -60], "size": [240, 84]}, "ButtonMint", "OK",
               [close_window("GalleryWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ])


def zoom_window():
    return window("ZoomWindow", [660, 600], [
        node("Picture", {"anchor": "top", "pos": [0, 260], "size": [600, 450]}, [image("", preserveAspect=True, raycastTarget=False)]),
        button("Close", {"anchor": "bottom", "pos": [0, -50], "size": [220, 76]}, "ButtonMint", "OK",
               [close_window("ZoomWindow")], size=28),
    ])


def admin_unlocked_window():
    return window("AdminUnlockedWindow", [600, 760], [
        label("Title", "Congratulations!", 42, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Picture", {"anchor": "top", "pos": [0, 300], "size": [260, 340]}, [image("", preserveAspect=True, raycastTarget=False)]),
        label("Description", "A new administrator joins your shop!", 28, {"anchor": "top", "pos": [0, 530], "size": [520, 90]}),
        button("Close", {"anchor": "bottom", "pos": [0, -60], "size": [240, 84]}, "ButtonMint", "Close",
               [close_window("AdminUnlockedWindow")]),
    ])


def scenery_tabs(base, action):
    """The thirteen category tabs, seven and six to a row, each showing its category's first icon."""
    tabs = []
    for i, (category, folder, _) in enumerate(SCENERY):
        row, col = divmod(i, 7)
        count = 7 if row == 0 else len(SCENERY) - 7
        icon = dict(scenery_records(folder))[scenery_default(folder)]["itemIcon"]
        tabs.append(node(category, {"pos": [round((col - (count - 1) / 2) * 84), row * 86], "size": [78, 78]},
                         [sliced("PanelCream", 20), *action(category)], [
            node("Icon", {"anchor": "stretch", "offsets": [6, 6, 6, 6]},
                 [image(icon, preserveAspect=True, raycastTarget=False)])]))
    return node("Tabs", {"anchor": "top", "pos": [0, 170], "size": [10, 10]}, children=tabs)


def customization_window():
    base = "Canvas/CustomizationWindow/Panel"
    audio = "Managers/Audio"
    category_tab = lambda category: [{"type": "Button"}, {
        "type": "ScenaryCustomizationCategoryButton", "customizationUIScript": SCENERY_VIEW, "category": category}]
    choice = node("ChoiceTemplate", {"anchor": "top", "size": [136, 136]},
                  [sliced("PanelBlue", 40), {"type": "Button"}, {"type": "ScenaryCustomizableButton"}], [
        node("Icon", {"anchor": "stretch", "offsets": [10, 10, 10, 10]},
             [image("", preserveAspect=True, raycastTarget=False)])], active=False)
    hint = node("Hint", {"anchor": "top", "pos": [0, 360], "size": [560, 44]},
                [text("Pick a category, then a decoration.", 24),
                 local_text(("Pick a category, then a decoration.", "Escolha uma categoria e depois um enfeite.",
                             "Elige una categoría y luego un adorno.", "Scegli una categoria, poi una decorazione."))])
    return window("CustomizationWindow", [660, 1000], [
        label("Title", "Decorate your shop", 42, {"anchor": "top", "pos": [0, 70], "size": [560, 64]}),
        scenery_tabs(base, category_tab),
        hint,
        node("Choices", {"anchor": "top", "pos": [0, 480], "size": [10, 10]}),
        node("Empty", {"anchor": "top", "pos": [0, 560], "size": [520, 90]},
             [text("Nothing to choose yet: buy it in the shop!", 26)], active=False),
        choice,
        button("Shop", {"anchor": "bottom", "pos": [-130, -60], "size": [230, 84]}, "ButtonLemon", "Shop",
               [call("Canvas/SceneryShopWindow", "SetActive", arg=True), call(audio, "PlayButtonSFX", "PlayAudio")],
               size=30),
        button("Close", {"anchor": "bottom", "pos": [130, -60], "size": [230, 84]}, "ButtonMint", "OK",
               [close_window("CustomizationWindow"), call(audio, "PlayButtonSFX", "PlayAudio")], size=30),
    ])


def scenery_buy_tile(i, name, record):
    """One record for sale; its button puts the record's picture on "Picture" when it is shown. A tap
    anywhere on the card buys, as one on its price button does."""
    row, col = divmod(i, 2)
    return node(name, {"anchor": "top", "pos": [(col - 0.5) * 290, 240 + row * 330], "size": [270, 310]},
                [sliced("PanelBlue", 40), {"type": "Button"}, {"type": "ScenaryCustomizationPurchaseButton", "sCSO": name}], [
        node("Picture", {"anchor": "top", "pos": [0, 115], "size": [230, 190]},
             [image("", preserveAspect=True, raycastTarget=False)]),
        node("Buy", {"anchor": "bottom", "pos": [0, -50], "size": [200, 70]}, [sliced("ButtonMint", 40), {"type": "Button"}], [
            label("Title", str(record["price"]), 28, wrap=False, bestFit=True, minSize=16)]),
    ])


def scenery_shop_window():
    base = "Canvas/SceneryShopWindow"
    audio = "Managers/Audio"
    page_tab = lambda category: [{"type": "Button", "onClick": [
        call(base, "EnableWindow", "ScenaryCustomizationPurchaseCategoryWindow", category),
        call(audio, "PlayButtonSFX", "PlayAudio")]}]
    pages = []
    for i, (category, folder, words) in enumerate(SCENERY):
        heading = node("Heading", {"anchor": "top", "pos": [0, 40], "size": [560, 50]}, [text(words[0], 32), local_text(words)])
        tiles = [scenery_buy_tile(k, name, r) for k, (name, r) in enumerate(scenery_records(folder))]
        pages.append(node(category, {"anchor": "top", "pos": [0, 700], "size": [600, 760]},
                          children=[heading, *tiles], active=i == 0))
    w = window("SceneryShopWindow", [660, 1180], [
        label("Title", "Decoration shop", 42, {"anchor": "top", "pos": [0, 66], "size": [560, 64]}),
        scenery_tabs(base, page_tab),
        node("Pages", {"anchor": "stretch"}, children=pages),
        button("Close", {"anchor": "bottom", "pos": [0, -56], "size": [240, 80]}, "ButtonMint", "OK",
               [close_window("SceneryShopWindow"), call(audio, "PlayButtonSFX", "PlayAudio")], size=30),
    ])
    w["components"].append({"type": "ScenaryCustomizationPurchaseCategoryWindow", "purchaseItemsWindows": [
        f"{base}/Panel/Pages/{c}" for c, _, _ in SCENERY], "pageTabs": [f"{base}/Panel/Tabs/{c}" for c, _, _ in SCENERY],
        "shownTabColor": SHOWN})
    return w


# ---------------------------------------------------------- relaxed bentos ---
RELAXED = "Canvas/RelaxedWindow"
RELAXED_SLOTS = 9  # three rows of three
# A relaxed bento: the napkin under the box, the chopsticks before it, the cup holder beside it.
RELAXED_PARTS = {"Carbs": (-57, -42), "Protein": (57, -42), "Vegetables": (-57, 42), "Drink": (57, 42)}


def relaxed_bento(name, path, active=False):
    decorations = (("Napkin", "Napkin", [-70, 30], [190, 190]), ("Box", "Bento", [0, 0], [240, 180]),
                   ("Hashi", "Hashi", [0, 100], [210, 68]), ("CupHolder", "CupHolder", [150, -10], [84, 102]))
    images = [node(n, {"pos": pos, "size": size}, [image("", preserveAspect=True, raycastTarget=False),
                                                   {"type": "ScenaryCustomizableObject", "sCSOBuilder": scenery_default(c)}])
              for n, c, pos, size in decorations]
    places = [node(f"{part}Place", {"pos": list(xy), "size": [10, 10]}) for part, xy in RELAXED_PARTS.items()]
    # The pictures of items stand over the box, in front of everything but the chopsticks.
    children = images[:2] + places + images[2:]
    return node(name, {"size": [360, 260]}, [{
        "type": "RelaxedBentoObject", "itemSize": 48, "itemSpacing": 32,
        **{f"{key}Transform": f"{path}/{part}Place" for key, part in
           (("carbs", "Carbs"), ("protein", "Protein"), ("vegetable", "Vegetables"), ("drink", "Drink"))},
        "bentoImage": f"{path}/Box", "napkinImage": f"{path}/Napkin", "hashiImage": f"{path}/Hashi",
        "drinkHolderImage": f"{path}/CupHolder"}], children, active=active)


def relaxed_slot(i):
    row, col = divmod(i, 3)
    path = f"{RELAXED}/Panel/Slots/Slot{i + 1}"
    return node(f"Slot{i + 1}", {"anchor": "top", "pos": [(col - 1) * 224, 90 + row * 178], "size": [216, 168]}, [
        sliced("PanelBlue", 40), {"type": "Button"}, {"type": "RelaxedBentoSlot", "slotID": i + 1}], [
        node("Number", {"anchor": "topLeft", "pos": [26, 24], "size": [40, 32]}, [text(str(i + 1), 22)]),
        relaxed_bento("Bento", f"{path}/Bento"),
    ])


def relaxed_decoration_tabs():
    """The bento's four decorations; a tab lists the unlocked ones of its kind below it."""
    tabs = []
    for i, category in enumerate(("Bento", "Napkin", "Hashi", "CupHolder")):
        folder = dict((c, f) for c, f, _ in SCENERY)[category]
        icon = dict(scenery_records(folder))[scenery_default(folder)]["itemIcon"]
        tabs.append(node(category, {"pos": [round((i - 1.5) * 96), 0], "size": [84, 84]}, [
            sliced("PanelCream", 20), {"type": "Button"},
            {"type": "ScenaryCustomizationCategoryButton", "customizationUIScript": SCENERY_VIEW, "category": category}], [
            node("Icon", {"anchor": "stretch", "offsets": [10, 10, 10, 10]}, [image(icon, preserveAspect=True, raycastTarget=False)])]))
    return node("Decorations", {"anchor": "top", "pos": [0, 540], "size": [10, 10]}, children=tabs)


def relaxed_make_window():
    audio = "Managers/Audio"
    return node("MakeBentoWindow", {"anchor": "stretch"}, children=[
        node("Panel", {"anchor": "stretch"}, [sliced("PanelPink", 48)], [
            node("Hint", {"anchor": "top", "pos": [0, 48], "size": [580, 60]}, [
                text("Tap the foods below; tap a food in the bento to take it out.", 24, wrap=True),
                local_text(("Tap the foods below; tap a food in the bento to take it out.",
                            "Toque nas comidas abaixo; toque numa comida do bentô para tirá-la.",
                            "Toca las comidas de abajo; toca una comida del bento para quitarla.",
                            "Tocca i cibi qui sotto; tocca un cibo nel bento per toglierlo."))]),
            node("BentoPosition", {"anchor": "top", "pos": [0, 300], "size": [10, 10], "scale": [1.45, 1.45]}),
            relaxed_decoration_tabs(),
            node("CustomizationContent", {"anchor": "top", "pos": [0, 640], "size": [10, 10]}),
            translated(button("Done", {"anchor": "bottom", "pos": [0, -56], "size": [240, 84]}, "ButtonMint", "Done!", [
                call("Managers/Relaxed", "DoneMakingBento", "RelaxedBentoHandler"),
                call(audio, "PlayButtonSFX", "PlayAudio")], size=32), ("Done!", "Pronto!", "¡Listo!", "Fatto!")),
        ]),
    ], active=False)


def relaxed_window():
    audio = "Managers/Audio"
    hint = ("Tap a slot to make a bento. Kept bentos may sell at the end of a day!",
            "Toque num espaço para montar uma marmita. As guardadas podem vender-se no fim do dia!",
            "Toca un hueco para preparar una fiambrera. ¡Las guardadas pueden venderse al final del día!",
            "Tocca uno spazio per preparare un bento. Quelli conservati possono vendersi a fine giornata!")
    return node("RelaxedWindow", {"anchor": "stretch"}, [{"type": "RelaxedBentoUI", "windowTitle": f"{RELAXED}/Panel/Title"}], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"anchor": "top", "pos": [0, 500], "size": [700, 860]}, [sliced("PanelCream", 48)], [
            label("Title", "Relaxed bentos", 40, {"anchor": "top", "pos": [0, 60], "size": [520, 64]}),
            node("Close", {"anchor": "topRight", "pos": [-56, 56], "size": [72, 72]}, [
                image("ButtonClose"), {"type": "Button", "onClick": [
                    call("Managers/Relaxed", "ChangeRelaxedBentoWindowState", "RelaxedBentoHandler", False),
                    call(audio, "PlayButtonSFX", "PlayAudio")]}]),
            node("Slots", {"anchor": "top", "pos": [0, 120], "size": [10, 10]},
                 children=[relaxed_slot(i) for i in range(RELAXED_SLOTS)]),
            node("Hint", {"anchor": "bottom", "pos": [0, -70], "size": [620, 90]},
                 [text(hint[0], 24, wrap=True), local_text(hint)]),
            relaxed_make_window(),
        ]),
        node("ItemsPlace", {"anchor": "stretch"}),
        node("Template", {"anchor": "stretch"}, children=[relaxed_bento("Bento", f"{RELAXED}/Template/Bento")], active=False),
    ], active=False)


def relaxed_manager(canvas_children):
    panel_index = next(i for i, c in enumerate(canvas_children) if c["name"] == "ItemPanel")
    return node("Relaxed", components=[{
        "type": "RelaxedBentoHandler", "chancesToSell": 20, "defaultBentoTemplate": f"{RELAXED}/Template/Bento",
        "relaxedBentoWindow": RELAXED, "makeBentoWindow": f"{RELAXED}/Panel/MakeBentoWindow",
        "bentoPosition": f"{RELAXED}/Panel/MakeBentoWindow/Panel/BentoPosition",
        "customizationContent": f"{RELAXED}/Panel/MakeBentoWindow/Panel/CustomizationContent",
        "bentoSlots": [f"{RELAXED}/Panel/Slots/Slot{i + 1}" for i in range(RELAXED_SLOTS)],
        "itemsButtonsWindow": "Canvas/ItemPanel", "originalItemsButtonsPlace": "Canvas",
        "originalItemsButtonsPlaceChildIndex": panel_index, "childWindowItemsButtonsPlace": f"{RELAXED}/ItemsPlace"}])


# -------------------------------------------------------------- mini room ---
ROOM = "Canvas/MiniRoomWindow/Panel"
ROOM_PAGES = (("Furniture", "Furniture", "miniRoomFurnitureText", "Furniture"),
              ("Decoration", "Decoration", "miniRoomDecorationText", "Decor"),
              ("Background", "Background", "miniRoomBackgroundText", "Rooms"),
              ("Characters", "Character", "miniRoomCharactersText", "Friends"))


def room_records(category):
    folder = os.path.join(ASSETS, "records", "MiniRoom")
    records = [json.load(open(os.path.join(folder, f))) | {"name": f[:-5]} for f in sorted(os.listdir(folder))
               if f.endswith(".json")]
    return sorted((r for r in records if r["roomCategory"] == category), key=lambda r: r["id"])


def room_button(record, i):
    """A palette button; its children are found by position: icon, then the lock overlay with the
    price tag (coin and label inside its first child) and the ad mark."""
    lock = node("Lock", {"anchor": "stretch"}, [sliced("PanelCream", 30, color=[0.2, 0.15, 0.25, 0.5], raycastTarget=False)], [
        node("Price", {"anchor": "bottom", "pos": [0, -16], "size": [116, 40]}, [sliced("PriceTag", 18, raycastTarget=False)], [
            node("Tag", {"anchor": "stretch"}, children=[
                node("Coin", {"anchor": "left", "pos": [18, 0], "size": [28, 28]}, [image("Coin", raycastTarget=False)]),
                node("Label", {"size": [90, 30]}, [text(str(record["price"]), 18, raycastTarget=False, wrap=False,
                                                         bestFit=True, minSize=12)]),
            ])], active=False),
        node("Ads", {"anchor": "bottom", "pos": [0, -16], "size": [112, 40]}, [sliced("PanelPink", 18, raycastTarget=False)], [
            label("Label", "Watch ad", 20, bestFit=True, minSize=12, color="#b02a5b", wrap=False)], active=False),
        node("Padlock", {"anchor": "topRight", "pos": [-20, 20], "size": [36, 36]}, [image("LockOverlay", raycastTarget=False)]),
    ], active=False)
    return node(record["name"], {"anchor": "left", "pivot": [0, 0.5], "pos": [8 + i * 128, 0], "size": [120, 120]}, [
        sliced("PanelBlue", 40), {"type": "Button", "onClick": [call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]},
        {"type": "MiniRoomInstantiateItemButton", "miniRoomObjectFactory": record["name"],
         "toast": "Canvas/MiniRoomWindow/Panel/Toast"}], [
        node("Icon", {"anchor": "stretch", "offsets": [8, 8, 8, 8]}, [image(record["objectIconSprite"], preserveAspect=True,
                                                                            raycastTarget=False)]),
        lock,
    ])


def room_page(name, category, shown):
    records = room_records(category)
    return node(name, {"anchor": "stretchLeft", "pivot": [0, 0.5], "size": [16 + len(records) * 128, 0]},
                children=[room_button(r, i) for i, r in enumerate(records)], active=shown)


def room_slider(name, y, caption, low, high, value):
    base = f"{ROOM}/Controls/{name}"
    return node(name, {"anchor": "top", "pos": [0, y], "size": [660, 52]}, children=[
        label("Caption", caption, 26, {"anchor": "left", "pivot": [0, 0.5], "pos": [10, 0], "size": [150, 52]},
              alignment="MiddleLeft", bestFit=True, minSize=14),
        node("Slider", {"anchor": "right", "pivot": [1, 0.5], "pos": [-20, 0], "size": [470, 30]},
             [image("TimerBarBack"),
              {"type": "Slider", "fillRect": f"{base}/Slider/Fill", "handleRect": f"{base}/Slider/Handle",
               "minValue": low, "maxValue": high, "value": value, "interactable": False}], [
                 node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", raycastTarget=False)]),
                 node("Handle", {"anchor": "stretch", "size": [46, 46]}, [image("Star", raycastTarget=False)]),
             ]),
    ])


def mini_room_window():
    # New objects stand in the lower half of the room, where its floor is.
    template = node("ObjectTemplate", {"pos": [0, 150], "size": [210, 210]}, [{"type": "MiniRoomObject"}, {"type": "MiniRoomDraggable"}], [
        node("Picture", {"anchor": "stretch"}, [
            image("", preserveAspect=True),
            {"type": "Outline", "effectColor": HIGHLIGHT, "effectDistance": [8, 8], "enabled": False}]),
    ], active=False)
    tools = [("Delete", "ButtonPink", "Remove", "miniRoomDeleteText"), ("Flip", "ButtonSky", "Flip", "miniRoomFlipText"),
             ("Up", "ButtonLemon", "Forward", "miniRoomUpText"), ("Down", "ButtonLilac", "Back", "miniRoomDownText")]
    tool_buttons = [button(name, {"anchor": "top", "pos": [(i - 1.5) * 164, 160], "size": [152, 68]}, sprite, caption,
                           [call("Managers/Audio", "PlayButtonSFX", "PlayAudio")], size=26)
                    for i, (name, sprite, caption, _) in enumerate(tools)]
    tabs = [button(f"{name}Tab", {"anchor": "top", "pos": [(i - 1.5) * 164, 236], "size": [156, 56]}, "ButtonMint", caption,
                   [call("Managers/Audio", "PlayButtonSFX", "PlayAudio")], size=22)
            for i, (name, _, _, caption) in enumerate(ROOM_PAGES)]
    palette = node("Palette", {"anchor": "top", "pos": [0, 354], "size": [700, 140]},
                   [image("", color=[1, 1, 1, 0.01]), {"type": "RectMask"},
                    {"type": "ScrollView", "content": f"{ROOM}/Controls/Palette/Furniture", "horizontal": True,
                     "vertical": False}],
                   [room_page(name, category, i == 0) for i, (name, category, _, _) in enumerate(ROOM_PAGES)])
    controls = f"{ROOM}/Controls"
    labels = [{"label": f"{ROOM}/Title/Label", "key": "miniRoomTitleText"},
              {"label": f"{controls}/Size/Caption", "key": "miniRoomSizeText"},
              {"label": f"{controls}/Rotation/Caption", "key": "miniRoomRotationText"}]
    labels += [{"label": f"{controls}/{name}/Label", "key": key} for name, _, _, key in tools]
    labels += [{"label": f"{controls}/{name}Tab/Label", "key": key} for name, _, key, _ in ROOM_PAGES]
    labels += [{"label": f"{controls}/Palette/{name}/{r['name']}/Lock/Ads/Label", "key": "miniRoomAdText"}
               for name, category, _, _ in ROOM_PAGES for r in room_records(category) if r["isAdsLocked"]]
    panel = node("Controls", {"anchor": "stretchBottom", "pivot": [0.5, 1], "offsets": [0, -440, 0, 0]}, [
        sliced("PanelCream", 48),
        {"type": "MiniRoomUIHandler", "sizeSlider": f"{controls}/Size/Slider", "rotationSlider": f"{controls}/Rotation/Slider",
         "delete": f"{controls}/Delete", "flip": f"{controls}/Flip", "upButton": f"{controls}/Up",
         "downButton": f"{controls}/Down", "iconsScrollView": f"{controls}/Palette",
         "furnitureContent": f"{controls}/Palette/Furniture", "decorationContent": f"{controls}/Palette/Decoration",
         "backgroundContent": f"{controls}/Palette/Background", "charactersContent": f"{controls}/Palette/Characters",
         "furnitureButton": f"{controls}/FurnitureTab", "decorationButton": f"{controls}/DecorationTab",
         "backgroundButton": f"{controls}/BackgroundTab", "charactersButton": f"{controls}/CharactersTab",
         "shownTabColor": SHOWN,
         "labels": labels}], [
        room_slider("Size", 44, "Size", 0.4, 2.5, 1),
        room_slider("Rotation", 100, "Turn", -180, 180, 0),
        *tool_buttons, *tabs, palette,
    ])
    return node("MiniRoomWindow", {"anchor": "stretch"}, [
        {"type": "AnimateWindowOpenClose", "windowToAnimate": [ROOM], "speed": 0.35}], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"anchor": "stretch"}, children=[
            node("Background", {"anchor": "stretch"}, [image("PinkBedroomSprite"),
                                                       {"type": "MiniRoomBackground", "background": "PinkBedroom"}]),
            node("RoomArea", {"anchor": "top", "pos": [0, 468], "size": [680, 744]}, children=[
                node("Room", {"size": [680, 744]}, [{"type": "MiniRoomSize"}])]),
            template,
            node("Title", {"anchor": "top", "pos": [0, 56], "size": [300, 76]}, [sliced("PanelCream", 30)],
                 [label("Label", "My room", 36)]),
            # The wallet, which the room's window covers in the shop.
            node("Wallet", {"anchor": "topLeft", "pos": [110, 56], "size": [180, 60]}, [sliced("PanelCream", 30)], [
                node("Coin", {"anchor": "left", "pos": [32, 0], "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
                node("Money", {"anchor": "stretch", "offsets": [60, 0, 12, 0]},
                     [text("0", 30, alignment="MiddleLeft", wrap=False), {"type": "WalletText"}])]),
            node("Close", {"anchor": "topRight", "pos": [-58, 56], "size": [80, 80]}, [
                image("ButtonClose"), {"type": "Button", "onClick": [
                    call("Managers/MiniRoom", "DisableMiniRoomWindow", "MiniRoomHandler"),
                    # The coins offer of the shop stands above the room's window; it rests meanwhile.
                    call("Canvas/WatchForCoins", "SetActive", arg=True),
                    call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]}]),
            panel,
            toast("Canvas/MiniRoomWindow/Panel/Toast", -470),
        ]),
    ], active=False)


def delivery_timer():
    return node("DeliveryTimer", {"anchor": "top", "pos": [210, 470], "size": [10, 10]},
                [{"type": "AnimateWindowOpenClose", "windowToAnimate": ["Canvas/DeliveryTimer/Panel"], "speed": 0.3}], [
        node("Panel", {"size": [220, 90]}, [sliced("PanelMint", 40)], [
            node("Heart", {"anchor": "left", "pos": [40, 0], "size": [52, 52]}, [image("Heart", raycastTarget=False)]),
            node("Bar", {"anchor": "right", "pos": [-70, 0], "size": [120, 26]}, [image("TimerBarBack", raycastTarget=False)], [
                node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillAmount=0,
                                                           raycastTarget=False)])]),
        ]),
    ], active=False)


def toast(path="Canvas/Toast", y=-330):
    """One short message at a time over the shop (or a window); its animation fades it out and hides it."""
    return node("Toast", {"anchor": "bottom", "pos": [0, y], "size": [560, 64]}, [
        sliced("PanelCream", 30, raycastTarget=False), {"type": "Toast", "messageText": f"{path}/Text"},
        one_shot("Show", 2.6, [track("", "ScaleX", (0, 0.6), (0.2, 1)), track("", "ScaleY", (0, 0.6), (0.2, 1)),
                               track("", "ColorA", (0, 1), (2.2, 1), (2.6, 0))])],
        [label("Text", "", 26, {"anchor": "stretch", "offsets": [20, 0, 20, 0]}, wrap=False, bestFit=True, minSize=14)],
        active=False)


def flash():
    """The camera's flash over the whole canvas."""
    return node("Flash", {"anchor": "stretch"}, [
        image("", color=[1, 1, 1, 0.85], raycastTarget=False),
        one_shot("Flash", 0.4, [track("", "ColorA", (0, 0.85), (0.4, 0))])], active=False)


def language_window():
    languages = (("English", "English"), ("Portuguese", "Português"), ("Spanish", "Español"), ("Italian", "Italiano"))
    buttons = [button(name, {"anchor": "top", "pos": [0, 250 + i * 104], "size": [360, 88]}, "ButtonSky", caption,
                      [call("Managers/Audio", "PlayButtonSFX", "PlayAudio")], size=32)
               for i, (name, caption) in enumerate(languages)]
    base = "Canvas/LanguageWindow/Panel"
    return node("LanguageWindow", {"anchor": "stretch"}, [{
        "type": "SelectLanguageWindow", "englishButton": f"{base}/English", "portugueseButton": f"{base}/Portuguese",
        "spanishButton": f"{base}/Spanish", "italianButton": f"{base}/Italian",
        "closeButtonText": f"{base}/Close/Label", "busyIndicator": f"{base}/Busy",
        "currentSprite": "ButtonMint", "otherSprite": "ButtonSky"}], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"size": [560, 830]}, [sliced("PanelCream", 48)], [
            node("Flag", {"anchor": "top", "pos": [0, 110], "size": [280, 140]},
                 [image("Logo", preserveAspect=True, raycastTarget=False)]),
            *buttons,
            node("Busy", {"anchor": "bottom", "pos": [0, -160], "size": [60, 60]}, [
                image("Coin", raycastTarget=False),
                {"type": "Animator", "defaultState": "Spin", "clips": [{"name": "Spin", "length": 0.8, "loop": True, "tracks": [
                    track("", "ScaleX", (0, 1), (0.4, 0.08), (0.8, 1))]}]}],
                 active=False),
            button("Close", {"anchor": "bottom", "pos": [0, -64], "size": [240, 88]}, "ButtonMint", "OK", [
                call("TranslationHandler", "CloseLanguageWindow", "TranslationHandler"),
                call("Canvas/LanguageWindow", "SetActive", arg=False)]),
        ]),
    ])


# ------------------------------------------------------- rewards and links ---
WATCH_COINS = 50  # coins for one watched video from the shop's control
BREAK_TIPS = [f"adBreakTip{i}" for i in range(1, 7)]


def watch_coins_control():
    return node("WatchForCoins", {"anchor": "topRight", "pos": [-116, 104], "size": [200, 56]}, [
        sliced("ButtonLemon", 30),
        {"type": "Button", "onClick": [call("Rewards/Coins", "WatchAd", "WatchToGetCoins", WATCH_COINS),
                                       call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]},
        {"type": "DisableInteractionGameState", "gameState": "STOPPED"}], [
        node("Coin", {"anchor": "left", "pos": [32, 0], "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
        label("Amount", f"+{WATCH_COINS}", 28, {"anchor": "stretch", "offsets": [62, 0, 50, 0]}, alignment="MiddleLeft"),
        node("Play", {"anchor": "right", "pos": [-28, 0], "size": [36, 36]}, [image("ArrowRight", raycastTarget=False)]),
    ])


def watch_ads_window():
    return window("WatchAdsWindow", [600, 560], [
        label("Title", "Watch a video?", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Picture", {"anchor": "top", "pos": [0, 200], "size": [150, 120]}, children=[
            node("Screen", {"anchor": "stretch"}, [sliced("PanelBlue", 30, raycastTarget=False)]),
            node("Play", {"size": [64, 64]}, [image("ArrowRight", raycastTarget=False)]),
            node("Star", {"anchor": "topRight", "pos": [6, 6], "size": [48, 48]}, [image("Star", raycastTarget=False)]),
        ]),
        label("Description", "Watch a short video to get this reward for free!", 30,
              {"anchor": "top", "pos": [0, 330], "size": [520, 110]}),
        button("Yes", {"anchor": "bottom", "pos": [-140, -70], "size": [240, 96]}, "ButtonMint", "Watch"),
        button("No", {"anchor": "bottom", "pos": [140, -70], "size": [240, 96]}, "ButtonPink", "Cancel"),
    ])


def ad_break():
    base = "Canvas/AdBreak"
    return node("AdBreak", {"anchor": "stretch"}, [
        image("LoadingBackground"), {"type": "Button", "onClick": [call("Rewards/Ads", "Click", "AdService")]}], [
        node("Pattern", {"anchor": "stretch"}, [image("PatternDots", uvRect={"x": 0, "y": 0, "w": 6, "h": 10.67}, raycastTarget=False),
                                                {"type": "AnimatePattern", "speed": 0.15, "scrollX": True,
                                                 "scrollY": True, "horizontalDirection": "Right",
                                                 "verticalDirection": "Down"}]),
        node("Logo", {"anchor": "top", "pos": [0, 200], "size": [440, 220]}, [image("Logo", preserveAspect=True, raycastTarget=False)]),
        node("Host", {"anchor": "top", "pos": [0, 560], "size": [300, 440]}, [image("AmiruFull0", preserveAspect=True, raycastTarget=False)]),
        node("Card", {"anchor": "bottom", "pos": [0, -250], "size": [620, 330]}, [sliced("PanelCream", 48, raycastTarget=False)], [
            label("Title", "A word from our sponsor", 36, {"anchor": "top", "pos": [0, 50], "size": [560, 56]}),
            label("Tip", "", 28, {"anchor": "top", "pos": [0, 150], "size": [560, 130]}),
            node("Bar", {"anchor": "bottom", "pos": [-30, -50], "size": [480, 34]}, [image("TimerBarBack", raycastTarget=False)], [
                node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillMethod="Horizontal",
                                                           fillAmount=0, raycastTarget=False)])]),
            node("Countdown", {"anchor": "bottomRight", "pos": [-50, -50], "size": [64, 64]}, [image("Coin", raycastTarget=False)], [
                label("Seconds", "5", 30, {"anchor": "stretch"})]),
        ]),
    ], active=False)


def rate_us_window():
    return window("RateUsWindow", [600, 700], [
        label("Title", "Rate us!", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Stars", {"anchor": "top", "pos": [0, 160], "size": [10, 10]}, children=[
            node(f"Star{i + 1}", {"pos": [(i - 2) * 76, 0], "size": [64, 64]}, [image("Star", raycastTarget=False)])
            for i in range(5)]),
        label("Description", "Enjoying Kotori Bento? Leave us a rating in the store, it really helps us!", 28,
              {"anchor": "top", "pos": [0, 270], "size": [520, 120]}),
        node("NewFood", {"anchor": "top", "pos": [0, 430], "size": [520, 110]}, [sliced("PanelMint", 40, raycastTarget=False)], [
            node("Picture", {"anchor": "left", "pos": [70, 0], "size": [90, 90]},
                 [image("MelonSodaSprite", preserveAspect=True, raycastTarget=False)]),
            label("Text", "Rate the game and unlock a special dish for your shop!", 24,
                  {"anchor": "stretch", "offsets": [140, 6, 16, 6]}, alignment="MiddleLeft"),
        ]),
        button("Sure", {"anchor": "bottom", "pos": [-140, -70], "size": [240, 96]}, "ButtonMint", "Sure!",
               [close_window("RateUsWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
        button("Cancel", {"anchor": "bottom", "pos": [140, -70], "size": [240, 96]}, "ButtonPink", "Cancel",
               [close_window("RateUsWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ])


def news_window():
    base = "Canvas/NewsWindow/Panel"
    toggle = node("DontShowAgain", {"anchor": "bottom", "pos": [0, -170], "size": [460, 64]}, [
        image("", color=[1, 1, 1, 0.01]),
        {"type": "Toggle", "isOn": False, "graphic": f"{base}/DontShowAgain/Box/Tick",
         "onValueChanged": [call("Rewards/News", "SetDontShowAgain", "NewsScreenHandler")]}], [
        node("Box", {"anchor": "left", "pos": [32, 0], "size": [52, 52]}, [sliced("PanelBlue", 20, raycastTarget=False)], [
            node("Tick", {"size": [40, 40]}, [image("Star", raycastTarget=False)], active=False)]),
        label("Label", "Don't show this again", 26, {"anchor": "stretch", "offsets": [76, 0, 0, 0]}, alignment="MiddleLeft"),
    ])
    return window("NewsWindow", [640, 1040], [
        node("Pattern", {"anchor": "top", "pos": [0, 170], "size": [600, 250]}, [
            image("PatternDots", uvRect={"x": 0, "y": 0, "w": 5, "h": 2.1}, color="#ffd9e6", raycastTarget=False),
            {"type": "AnimatePattern", "speed": 0.1, "scrollX": True, "horizontalDirection": "Left"}], [
            node("Picture", {"anchor": "stretch", "offsets": [10, 10, 10, 10]},
                 [image("NewsBanner", preserveAspect=True, raycastTarget=False)], [
                     node("Ribbon", {"anchor": "top", "pos": [0, 34], "size": [220, 42]},
                          [text("NEW!", 30, color="#ffffff", wrap=False, bestFit=True, minSize=14, raycastTarget=False),
                           local_text(("NEW!", "NOVO!", "¡NUEVO!", "NOVITÀ!"))])])]),
        label("Title", "Shop news", 44, {"anchor": "top", "pos": [0, 360], "size": [560, 70]}),
        label("Body", "", 26, {"anchor": "top", "pos": [0, 600], "size": [560, 380]}, alignment="UpperLeft"),
        toggle,
        button("Close", {"anchor": "bottom", "pos": [0, -64], "size": [240, 88]}, "ButtonMint", "Close",
               [close_window("NewsWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ])


def rewards():
    """The rewarded videos, the rate prompt, the news screen and the link opener."""
    rate = "Canvas/RateUsWindow/Panel"
    news = "Canvas/NewsWindow/Panel"
    offer = "Canvas/WatchAdsWindow/Panel"
    return node("Rewards", children=[
        node("Ads", components=[
            {"type": "AdService", "breakCard": "Canvas/AdBreak", "titleText": "Canvas/AdBreak/Card/Title",
             "tipText": "Canvas/AdBreak/Card/Tip", "progressFill": "Canvas/AdBreak/Card/Bar/Fill",
             "countdownText": "Canvas/AdBreak/Card/Countdown/Seconds", "titleKey": "adBreakTitleText",
             "tipKeys": BREAK_TIPS},
            {"type": "AdsInitializer"},
            {"type": "RewardedAd", "musicClip": "Managers/Audio/Music"}]),
        node("Offer", components=[{
            "type": "WatchAdsScreen", "showAdScreen": "Canvas/WatchAdsWindow", "title": f"{offer}/Title",
            "description": f"{offer}/Description", "yesButton": f"{offer}/Yes", "noButton": f"{offer}/No"}]),
        node("Coins", components=[{"type": "WatchToGetCoins", "toast": "Canvas/Toast"}]),
        node("RateUs", components=[{
            "type": "RateUs", "chanceToOpenRateUsWindow": 20, "objectToUnlock": "MelonSoda", "toast": "Canvas/Toast",
            "rateUsWindow": "Canvas/RateUsWindow", "goRate": f"{rate}/Sure", "rateUsTitleText": f"{rate}/Title",
            "rateUsDescriptionText": f"{rate}/Description", "rateUsSureText": f"{rate}/Sure/Label",
            "rateUsCancelText": f"{rate}/Cancel/Label", "rateUsNewFoodText": f"{rate}/NewFood/Text"}]),
        node("News", components=[{
            "type": "NewsScreenHandler", "newsScreen": "Canvas/NewsWindow",
            "dontShowAgain_Toggle": f"{news}/DontShowAgain", "newsTitle": f"{news}/Title", "newsBody": f"{news}/Body",
            "dontShowAgainLabel": f"{news}/DontShowAgain/Label", "closeLabel": f"{news}/Close/Label"}]),
        node("Links", components=[{"type": "OpenLink"}]),
    ])


def loading_cover(name, extra=(), children=()):
    """The loading picture: background, logo and whatever the scene adds below it."""
    return node(name, {"anchor": "stretch"}, [image("LoadingBackground"), *extra], [
        node("Logo", {"anchor": "top", "pos": [0, 380], "size": [520, 260]},
             [image("Logo", preserveAspect=True, raycastTarget=False)]),
        *children])


LOADED_FILL = 0.9  # the most the loader scene's bar shows; the shop's cover goes on from there


def loading_bar(fill):
    return node("Progress", {"anchor": "top", "pos": [0, 700], "size": [480, 44]}, [image("TimerBarBack", raycastTarget=False)], [
        node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=fill, raycastTarget=False)])])


def loader_scene():
    return {"name": "Loader", "children": [
        loading_cover("Canvas", [{"type": "LoadSceneAsync", "mainCanvas": "Canvas", "progressBar": "Canvas/Progress/Fill",
                                  "sceneName": "Game"}], [loading_bar(0)]),
    ]}


# What Escape presses, per window: a window's inner panels before the window's own button.
BACK_BUTTONS = ("StartDayWindow/Panel/Close", "EndDayScreen/Panel/Nice", "LevelUpWindow/Panel/Close",
                "AdminWindow/Panel/Details/Back", "AdminWindow/Panel/Close", "AdminUnlockedWindow/Panel/Close",
                "GalleryWindow/Panel/Close", "ZoomWindow/Panel/Close", "CustomizationWindow/Panel/Close",
                "SceneryShopWindow/Panel/Close", "RelaxedWindow/Panel/Close", "MiniRoomWindow/Panel/Close",
                "PurchaseWindow/NotEnough/Panel/Close", "PurchaseWindow/Panel/No", "SettingsWindow/Panel/Close",
                "NewsWindow/Panel/Close", "RateUsWindow/Panel/Cancel", "WatchAdsWindow/Panel/No",
                "LanguageWindow/Panel/Close")


def canvas():
    return node("Canvas", {"anchor": "stretch"}, [{
        "type": "CloseTopWindow", "backButtons": [f"Canvas/{b}" for b in BACK_BUTTONS],
        "blockers": ["Canvas/Tutorial", "Canvas/AdBreak", "Canvas/LoadingScreen"]}, {
        "type": "GameManagerUI", "dayPassingImage": "Canvas/TopBar/DayBar/Fill", "skyImage": "Canvas/Sky",
        "normalSkyColor": "#ffffff", "nightSkyColor": "#b08ac8",
        "menuButtonParent": "Canvas/SideMenu", "admIconButton": "Canvas/SideMenu/Administrators",
        "rightMenuButtons": ["Canvas/SideMenu/Scenery", "Canvas/SideMenu/Relaxed", "Canvas/SideMenu/MiniRoom"],
        "rightButtonsShift": 1560,
        "startDayTitleText": "Canvas/StartDayWindow/Panel/Title",
        "startDayDescriptionText": "Canvas/StartDayWindow/Panel/Description",
        "buttonText": "Canvas/StartDayWindow/Panel/Go/Label", "endDayScreen": "Canvas/EndDayScreen",
        "endDayTitleText": "Canvas/EndDayScreen/Panel/Title",
        "endDayDescriptionText": "Canvas/EndDayScreen/Panel/Description",
        "endDayButtonText": "Canvas/EndDayScreen/Panel/Nice/Label",
        "endDayClosedSign": "Canvas/EndDayScreen/Panel/ClosedSign/Caption/Label",
        "openCloseSignText": "Canvas/SignHolder/Sign/Caption/Label"}, {
        "type": "OpenCloseSign", "sign": "Canvas/SignHolder/Sign", "startDayWindow": "Canvas/StartDayWindow",
        "clickIndicator": "Canvas/SignHolder/Sign/ClickIndicator", "rotateSpeed": 0.5, "moveSpeed": 0.7,
        "visiblePosition": -40, "hiddenPosition": 330}, {
        "type": "PlayerHandlerUI", "moneyText": "Canvas/TopBar/Wallet/Money", "levelText": "Canvas/TopBar/Level/Value",
        "xpSlider": "Canvas/TopBar/Level/Xp", "levelUpWindow": "Canvas/LevelUpWindow",
        "levelUpWindowNewLevelText": "Canvas/LevelUpWindow/Panel/Level/Value",
        "unlockedItemsPlace": "Canvas/LevelUpWindow/Panel/Tiles", "unlockedItemsTemplate": "Canvas/LevelUpWindow/Panel/Tile",
        "tileSpacing": 120, "tilesPerRow": 4}, {
        "type": "AdministratorHandlerUI", "administratorUIImage": "Canvas/SideMenu/Administrators/Portrait/Picture",
        "adminGameStoppedImage": "Canvas/AdminFigure", "adminGalleryDetails": "Canvas/AdminWindow/Panel/Details",
        "adminNameText": "Canvas/AdminWindow/Panel/Details/Name", "rewardText": "Canvas/AdminWindow/Panel/Details/Reward",
        "adminPicture": "Canvas/AdminWindow/Panel/Details/Picture",
        "unlockedItem": "Canvas/AdminWindow/Panel/Details/UnlockWith/Item",
        "unlockedItemText": "Canvas/AdminWindow/Panel/Details/UnlockDetail",
        "activationButton": "Canvas/AdminWindow/Panel/Details/Activate",
        "outfitsButtonsPlace": "Canvas/AdminWindow/Panel/Details/Outfits",
        "selectOutfitButtonTemplate": "Canvas/AdminWindow/Panel/Details/OutfitTemplate",
        "adminUnlockedWindow": "Canvas/AdminUnlockedWindow", "adminUnlockedImage": "Canvas/AdminUnlockedWindow/Panel/Picture",
        "titleUnlockedAdminWindow": "Canvas/AdminUnlockedWindow/Panel/Title",
        "descriptionUnlockedAdminWindow": "Canvas/AdminUnlockedWindow/Panel/Description",
        "closeUnlockedAdminWindow": "Canvas/AdminUnlockedWindow/Panel/Close/Label",
        "administratorButtons": [f"Canvas/AdminWindow/Panel/{a}" for a in ADMINISTRATORS]}, {
        "type": "GalleryHandlerUI", "endDayPictureImage": "Canvas/EndDayScreen/Panel/Memory/Picture",
        "galleryZoomImageWindow": "Canvas/ZoomWindow", "galleryZoomImage": "Canvas/ZoomWindow/Panel/Picture",
        "galleryTitleText": "Canvas/GalleryWindow/Panel/Title",
        "galleryMemoriesText": "Canvas/GalleryWindow/Panel/MemoriesTab/Label",
        "galleryEmployeText": "Canvas/AdminWindow/Panel/Title",
        "unlockByText": "Canvas/AdminWindow/Panel/Details/UnlockWith/Caption",
        "activateText": "Canvas/AdminWindow/Panel/Details/Activate/Label",
        "menusButtonText": "Canvas/GalleryWindow/Panel/MenusTab/Label",
        "menusDescText": "Canvas/GalleryWindow/Panel/Menus/Description",
        "menusNowActiveText": "Canvas/GalleryWindow/Panel/Menus/NowServing",
        "menusJapaneseText": "Canvas/GalleryWindow/Panel/Menus/Japanese/Name",
        "menusKoreanText": "Canvas/GalleryWindow/Panel/Menus/Korean/Name",
        "menusChineseText": "Canvas/GalleryWindow/Panel/Menus/Chinese/Name"}, day_summary_ui()], [
        node("Sky", {"anchor": "stretch"}, [image("ShopSkyDay", raycastTarget=False)]),
        *scenery_slots(*OUTSIDE),
        node("Interior", {"anchor": "stretch"}, [image("ShopInteriorDay", raycastTarget=False)]),
        *scenery_slots(*WINDOW_WALL),
        node("Customer", {"anchor": "top", "pos": [-45, 340], "size": [300, 300]},
             [image("", color=[1, 1, 1, 0], preserveAspect=True, raycastTarget=False),
              {"type": "CustomerHandlerUI", "customerImage": "Canvas/Customer"}]),
        *scenery_slots(*COUNTER),
        node("AdminFigure", {"anchor": "topRight", "pos": [-95, 800], "size": [190, 300]},
             [image("", preserveAspect=True, raycastTarget=False)], active=False),
        sign(), top_bar(), watch_coins_control(), side_menu(), order_window(), delivery_timer(), bento(), cues(), item_panel(), *combo_cue(),
        toast(), start_day_window(), end_day_window(), level_up_window(), admin_window(), admin_unlocked_window(),
        gallery_window(), zoom_window(), customization_window(), scenery_shop_window(),
        relaxed_window(), mini_room_window(), purchase_window(), settings_window(), progress_transfer(),
        tutorial_overlay(), news_window(), rate_us_window(), watch_ads_window(), ad_break(),
        language_window(),
        flash(),
        loading_cover("LoadingScreen", [{"type": "LoadingScreen", "progressBar": "Canvas/LoadingScreen/Progress/Fill",
                                         "startFill": LOADED_FILL}], [loading_bar(LOADED_FILL)]),
    ])


def scene():
    return {"name": "Game", "children": [
        node("ContentLoader", components=[{"type": "ContentLoader"}]),
        node("TranslationHandler", components=[{"type": "TranslationHandler", "textAssets": [
            "English", "Portuguese", "Spanish", "Italian"]}]),
        *shop_and_managers(),
        rewards(),
    ]}


def shop_and_managers():
    shop = canvas()
    crew = managers()
    crew["children"].append(relaxed_manager(shop["children"]))
    return crew, shop


if __name__ == "__main__":
    for name, description in (("game.json", scene()), ("loader.json", loader_scene())):
        out = os.path.join(ASSETS, "scenes", name)
        with open(out, "w", encoding="utf-8") as f:
            json.dump(description, f, indent=1, ensure_ascii=False)
            f.write("\n")
        print("wrote", os.path.relpath(out, ROOT))
