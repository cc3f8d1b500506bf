"""The order bubble with its timer, the bento being filled and the delivery timer."""

from .common import HIGHLIGHT, image, node, selected_glow, sliced
from .scenery import scenery_default


ORDER_SLOTS = 7  # one for every item the bento holds: 2 carbs, 2 protein, 2 vegetables, 1 drink


def order_window():
    # Seven slots across the bubble, 78 apart, so a full order shows whole even at 450 x 800.
    step = 78
    first = 300 - (ORDER_SLOTS - 1) / 2 * step

    def slot(i):
        path = f"Canvas/Order/Slots/Slot{i + 1}"
        return node(f"Slot{i + 1}", {"anchor": "left", "pos": [round(first + i * step), 12], "size": [74, 74]},
                    [image("OrderSlot", raycastTarget=False)], [
                        node("Item", {"anchor": "stretch", "offsets": [6, 6, 6, 6]},
                             [image("", color=[1, 1, 1, 0], preserveAspect=True, raycastTarget=False),
                              {"type": "OrderSlot", "slotImage": f"{path}/Item", "placedMark": f"{path}/Placed"}]),
                        node("Placed", {"anchor": "bottomRight", "pos": [-8, -8], "size": [34, 34]},
                             [image("Tick", raycastTarget=False)], active=False)])

    slots = [slot(i) for i in range(ORDER_SLOTS)]
    return node("Order", {"anchor": "top", "pos": [0, 585], "size": [600, 150]}, [
        image("OrderWindow", raycastTarget=False),
        {"type": "Outline", "enabled": False, "effectColor": HIGHLIGHT, "effectDistance": [7, 7]},
        {"type": "OrderHandlerUI", "orderTimerSlider": "Canvas/Order/Timer",
         "orderSlots": [f"Canvas/Order/Slots/Slot{i + 1}/Item" for i in range(ORDER_SLOTS)],
         "deliveryTimerFilledImage": "Canvas/DeliveryTimer/Panel/Bar/Fill"}], [
        node("Slots", {"anchor": "stretch"}, children=slots),
        node("Timer", {"anchor": "bottom", "pos": [0, 18], "size": [520, 26]},
             [image("TimerBarBack", raycastTarget=False),
              {"type": "Slider", "fillRect": "Canvas/Order/Timer/Fill", "minValue": 0, "maxValue": 20,
               "value": 20, "interactable": False}],
             [selected_glow(), node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", raycastTarget=False)])]),
    ])


def bento():
    # Compartments of the 480 x 360 box picture, drawn here at 400 x 300.
    boxes = {"Carbs": (30, 30, 236, 170), "Protein": (244, 30, 450, 170),
             "Vegetables": (30, 178, 236, 318), "Drink": (244, 178, 450, 318)}
    k = 400 / 480
    places = []
    for part, (x0, y0, x1, y1) in boxes.items():
        cx, cy = (x0 + x1) / 2 * k, (y0 + y1) / 2 * k
        places.append(node(f"{part}Place", {"anchor": "topLeft", "pos": [round(cx), round(cy)], "size": [10, 10]}))
    template = node("ItemTemplate", {"size": [100, 100]},
                    [image("", preserveAspect=True), {"type": "Button"}, {"type": "ImageRaycastAlphaLimit"}],
                    [node("Wrong", {"anchor": "topRight", "pos": [-16, 16], "size": [40, 40]},
                          [image("Cross", raycastTarget=False)], active=False)],
                    active=False)
    return node("Bento", {"anchor": "top", "pos": [0, 830], "size": [400, 300]}, [
        image("BentoBox", raycastTarget=False),
        {"type": "ScenaryCustomizableObject", "sCSOBuilder": scenery_default("Bento")},
        {"type": "BentoHandlerUI", "emptyItemObject": "Canvas/Bento/ItemTemplate",
         "carbsPlace": "Canvas/Bento/CarbsPlace", "proteinPlace": "Canvas/Bento/ProteinPlace",
         "vegetablePlace": "Canvas/Bento/VegetablesPlace", "drinkPlace": "Canvas/Bento/DrinkPlace",
         "itemSpacing": 80}], [template, *places])


def delivery_timer():
    return node("DeliveryTimer", {"anchor": "top", "pos": [210, 470], "size": [10, 10]},
                [{"type": "AnimateWindowOpenClose", "windowToAnimate": ["Canvas/DeliveryTimer/Panel"], "speed": 0.3}], [
        node("Panel", {"size": [220, 90]}, [sliced("PanelMint", 40)], [
            node("Heart", {"anchor": "left", "pos": [40, 0], "size": [52, 52]}, [image("Heart", raycastTarget=False)]),
            node("Bar", {"anchor": "right", "pos": [-70, 0], "size": [120, 26]}, [image("TimerBarBack", raycastTarget=False)], [
                node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillAmount=0,
                                                           raycastTarget=False)])]),
        ]),
    ], active=False)
