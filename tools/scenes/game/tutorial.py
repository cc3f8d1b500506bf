"""The first-day tutorial, the window tutorials and the host's dialogue box over the shop."""

from .common import ADMINISTRATORS, image, label, node, pulse, sliced, text, track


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
