"""The gallery window (memories and food menus) and the enlarged memory."""

from .common import ADMINISTRATORS, MENUS, button, call, close_window, image, label, node, sliced, text, window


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


def gallery_handler_ui():
    """The gallery's view: the day's memory, the enlarged picture and the texts of the gallery and staff windows."""
    return {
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
        "menusChineseText": "Canvas/GalleryWindow/Panel/Menus/Chinese/Name"}
