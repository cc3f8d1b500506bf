"""The food item panel: one page per bento part and menu, one button per food record."""

import json
import os

from .common import ASSETS, MENUS, call, image, local_text, node, sliced, text


PARTS = ("Carbs", "Protein", "Vegetables", "Drink")
PART_NAMES = {  # english, portuguese, spanish, italian
    "Carbs": ("Carbs", "Carboidratos", "Carbohidratos", "Carboidrati"),
    "Protein": ("Protein", "Proteína", "Proteína", "Proteine"),
    "Vegetables": ("Vegetables", "Legumes", "Verduras", "Verdure"),
    "Drink": ("Drinks", "Bebidas", "Bebidas", "Bevande"),
}


def food_records(menu, part):
    folder = os.path.join(ASSETS, "records", "Food", f"Slot{PARTS.index(part) + 1}", menu)
    if not os.path.isdir(folder):
        return []
    return [json.load(open(os.path.join(folder, f))) for f in sorted(os.listdir(folder)) if f.endswith(".json")]


def item_button(menu, part, i, record, count):
    columns = 3
    row, col = divmod(i, columns)
    width = 150
    x = (col - (min(count, columns) - 1) / 2) * (width + 24)
    y = -8 + row * 118 - (59 if count > columns else 0)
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
                 [text(names[0], 32), local_text(names)])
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
