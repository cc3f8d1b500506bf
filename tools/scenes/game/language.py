"""The language window."""

from .common import DIM, button, call, image, node, sliced, track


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
