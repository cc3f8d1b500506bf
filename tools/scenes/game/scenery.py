"""The shop's scenery: its categories and records, the slots the shop shows them in, the
customization window and the decoration shop."""

import json
import os

from .common import ASSETS, SHOWN, button, call, close_window, image, label, local_text, node, sliced, text, window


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


def scenery_records(folder):
    path = os.path.join(ASSETS, "records", "Scenary", folder)
    return [(f[:-5], json.load(open(os.path.join(path, f)))) for f in sorted(os.listdir(path)) if f.endswith(".json")]


def scenery_default(folder):
    """The record a slot starts with: the category's first record unlocked from the start."""
    return next(name for name, r in scenery_records(folder) if r["isUnlocked"])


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
