"""The shop's top bar (wallet, day bar, level) and its side buttons."""

from .common import call, image, label, node, selected_glow, sliced
from .gallery import open_gallery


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
