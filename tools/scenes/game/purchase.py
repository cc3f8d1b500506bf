"""The purchase dialog and its "not enough coins" panel."""

from .common import DIM, button, call, close_window, image, label, node, sliced, window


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


def purchase_screen():
    """The one purchase dialog every locked thing of the shop asks through."""
    return {
        "type": "PurchaseScreen", "purchaseScreen": "Canvas/PurchaseWindow",
        "title": "Canvas/PurchaseWindow/Panel/Title", "description": "Canvas/PurchaseWindow/Panel/Description",
        "yesButton": "Canvas/PurchaseWindow/Panel/Yes", "noButton": "Canvas/PurchaseWindow/Panel/No",
        "notEnoughScreen": "Canvas/PurchaseWindow/NotEnough",
        "purchaseNotEnoughMoneyTitleText": "Canvas/PurchaseWindow/NotEnough/Panel/Title",
        "purchaseNotEnoughMoneyText": "Canvas/PurchaseWindow/NotEnough/Panel/Description",
        "notEnoughMoneyCloseButtonText": "Canvas/PurchaseWindow/NotEnough/Panel/Close/Label",
        "itemNameText": "Canvas/PurchaseWindow/Panel/Name", "itemPriceText": "Canvas/PurchaseWindow/Panel/Price/Value",
        "itemPicture": "Canvas/PurchaseWindow/Panel/Picture"}
