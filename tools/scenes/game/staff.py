"""The staff window (the roster, each administrator's details and outfits) and the window that
welcomes a new administrator."""

from .common import ADMINISTRATORS, button, call, close_window, image, label, node, sliced, text, translated, window
from .gallery import open_gallery


def back_button(base):
    b = button("Back", {"anchor": "bottom", "pos": [130, -60], "size": [230, 84]}, "ButtonSky", "Back",
               [call("Canvas", "AdminDetailsWindowDisabled", "AdministratorHandlerUI"),
                call(f"{base}/Details", "SetActive", arg=False)], size=30)
    return translated(b, ("Back", "Voltar", "Atrás", "Indietro"))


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
    memories = translated(button("Memories", {"anchor": "bottom", "pos": [-135, -60], "size": [240, 84]}, "ButtonSky",
                                 "Memories", open_gallery(), size=30), ("Memories", "Memórias", "Recuerdos", "Ricordi"))
    return window("AdminWindow", [640, 640], [
        title, *roster, memories,
        button("Close", {"anchor": "bottom", "pos": [135, -60], "size": [240, 84]}, "ButtonMint", "OK",
               [close_window("AdminWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
        details,
    ])


def admin_unlocked_window():
    return window("AdminUnlockedWindow", [600, 760], [
        label("Title", "Congratulations!", 42, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Picture", {"anchor": "top", "pos": [0, 300], "size": [260, 340]}, [image("", preserveAspect=True, raycastTarget=False)]),
        label("Description", "A new administrator joins your shop!", 28, {"anchor": "top", "pos": [0, 530], "size": [520, 90]}),
        button("Close", {"anchor": "bottom", "pos": [0, -60], "size": [240, 84]}, "ButtonMint", "Close",
               [close_window("AdminUnlockedWindow")]),
    ])


def administrator_handler_ui():
    """The staff window's view, with the portrait in the side menu and the figure by the bento."""
    return {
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
        "administratorButtons": [f"Canvas/AdminWindow/Panel/{a}" for a in ADMINISTRATORS]}
