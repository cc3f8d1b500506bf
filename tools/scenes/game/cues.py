"""The short cues of a delivery, the combo cue, the toast and the camera's flash."""

from .common import image, label, node, one_shot, sliced, text, track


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
