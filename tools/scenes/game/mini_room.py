"""The mini room window: the room, its object template, the editing controls and the palette."""

import json
import os

from .common import ASSETS, DIM, HIGHLIGHT, SHOWN, button, call, image, label, node, sliced, text
from .cues import toast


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


def mini_room_handler():
    """The room's keeper: opens its window and places the objects in the room."""
    return {
        "type": "MiniRoomHandler", "miniRoomWindow": "Canvas/MiniRoomWindow",
        "instantiationPlace": f"{ROOM}/RoomArea/Room", "instantiationTemplate": f"{ROOM}/ObjectTemplate",
        "background": f"{ROOM}/Background"}
