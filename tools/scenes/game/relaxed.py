"""The relaxed bentos: their window, the nine slots, the bento being made and its manager."""

from .common import DIM, button, call, image, label, local_text, node, sliced, text, translated
from .scenery import SCENERY, SCENERY_VIEW, scenery_default, scenery_records


RELAXED = "Canvas/RelaxedWindow"
RELAXED_SLOTS = 9  # three rows of three

# A relaxed bento: the napkin under the box, the chopsticks before it, the cup holder beside it.
RELAXED_PARTS = {"Carbs": (-57, -42), "Protein": (57, -42), "Vegetables": (-57, 42), "Drink": (57, 42)}


def relaxed_bento(name, path, active=False):
    decorations = (("Napkin", "Napkin", [-70, 30], [190, 190]), ("Box", "Bento", [0, 0], [240, 180]),
                   ("Hashi", "Hashi", [0, 100], [210, 68]), ("CupHolder", "CupHolder", [150, -10], [84, 102]))
    images = [node(n, {"pos": pos, "size": size}, [image("", preserveAspect=True, raycastTarget=False),
                                                   {"type": "ScenaryCustomizableObject", "sCSOBuilder": scenery_default(c)}])
              for n, c, pos, size in decorations]
    places = [node(f"{part}Place", {"pos": list(xy), "size": [10, 10]}) for part, xy in RELAXED_PARTS.items()]
    # The pictures of items stand over the box, in front of everything but the chopsticks.
    children = images[:2] + places + images[2:]
    return node(name, {"size": [360, 260]}, [{
        "type": "RelaxedBentoObject", "itemSize": 48, "itemSpacing": 32,
        **{f"{key}Transform": f"{path}/{part}Place" for key, part in
           (("carbs", "Carbs"), ("protein", "Protein"), ("vegetable", "Vegetables"), ("drink", "Drink"))},
        "bentoImage": f"{path}/Box", "napkinImage": f"{path}/Napkin", "hashiImage": f"{path}/Hashi",
        "drinkHolderImage": f"{path}/CupHolder"}], children, active=active)


def relaxed_slot(i):
    row, col = divmod(i, 3)
    path = f"{RELAXED}/Panel/Slots/Slot{i + 1}"
    return node(f"Slot{i + 1}", {"anchor": "top", "pos": [(col - 1) * 224, 90 + row * 178], "size": [216, 168]}, [
        sliced("PanelBlue", 40), {"type": "Button"}, {"type": "RelaxedBentoSlot", "slotID": i + 1}], [
        node("Number", {"anchor": "topLeft", "pos": [26, 24], "size": [40, 32]}, [text(str(i + 1), 22)]),
        relaxed_bento("Bento", f"{path}/Bento"),
    ])


def relaxed_decoration_tabs():
    """The bento's four decorations; a tab lists the unlocked ones of its kind below it."""
    tabs = []
    for i, category in enumerate(("Bento", "Napkin", "Hashi", "CupHolder")):
        folder = dict((c, f) for c, f, _ in SCENERY)[category]
        icon = dict(scenery_records(folder))[scenery_default(folder)]["itemIcon"]
        tabs.append(node(category, {"pos": [round((i - 1.5) * 96), 0], "size": [84, 84]}, [
            sliced("PanelCream", 20), {"type": "Button"},
            {"type": "ScenaryCustomizationCategoryButton", "customizationUIScript": SCENERY_VIEW, "category": category}], [
            node("Icon", {"anchor": "stretch", "offsets": [10, 10, 10, 10]}, [image(icon, preserveAspect=True, raycastTarget=False)])]))
    return node("Decorations", {"anchor": "top", "pos": [0, 540], "size": [10, 10]}, children=tabs)


def relaxed_make_window():
    audio = "Managers/Audio"
    return node("MakeBentoWindow", {"anchor": "stretch"}, children=[
        node("Panel", {"anchor": "stretch"}, [sliced("PanelPink", 48)], [
            node("Hint", {"anchor": "top", "pos": [0, 48], "size": [580, 60]}, [
                text("Tap the foods below; tap a food in the bento to take it out.", 24, wrap=True),
                local_text(("Tap the foods below; tap a food in the bento to take it out.",
                            "Toque nas comidas abaixo; toque numa comida do bentô para tirá-la.",
                            "Toca las comidas de abajo; toca una comida del bento para quitarla.",
                            "Tocca i cibi qui sotto; tocca un cibo nel bento per toglierlo."))]),
            node("BentoPosition", {"anchor": "top", "pos": [0, 300], "size": [10, 10], "scale": [1.45, 1.45]}),
            relaxed_decoration_tabs(),
            node("CustomizationContent", {"anchor": "top", "pos": [0, 640], "size": [10, 10]}),
            translated(button("Done", {"anchor": "bottom", "pos": [0, -56], "size": [240, 84]}, "ButtonMint", "Done!", [
                call("Managers/Relaxed", "DoneMakingBento", "RelaxedBentoHandler"),
                call(audio, "PlayButtonSFX", "PlayAudio")], size=32), ("Done!", "Pronto!", "¡Listo!", "Fatto!")),
        ]),
    ], active=False)


def relaxed_window():
    audio = "Managers/Audio"
    hint = ("Tap a slot to make a bento. Kept bentos may sell at the end of a day!",
            "Toque num espaço para montar uma marmita. As guardadas podem vender-se no fim do dia!",
            "Toca un hueco para preparar una fiambrera. ¡Las guardadas pueden venderse al final del día!",
            "Tocca uno spazio per preparare un bento. Quelli conservati possono vendersi a fine giornata!")
    return node("RelaxedWindow", {"anchor": "stretch"}, [{"type": "RelaxedBentoUI", "windowTitle": f"{RELAXED}/Panel/Title"}], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"anchor": "top", "pos": [0, 500], "size": [700, 860]}, [sliced("PanelCream", 48)], [
            label("Title", "Relaxed bentos", 40, {"anchor": "top", "pos": [0, 60], "size": [520, 64]}),
            node("Close", {"anchor": "topRight", "pos": [-56, 56], "size": [72, 72]}, [
                image("ButtonClose"), {"type": "Button", "onClick": [
                    call("Managers/Relaxed", "ChangeRelaxedBentoWindowState", "RelaxedBentoHandler", False),
                    call(audio, "PlayButtonSFX", "PlayAudio")]}]),
            node("Slots", {"anchor": "top", "pos": [0, 120], "size": [10, 10]},
                 children=[relaxed_slot(i) for i in range(RELAXED_SLOTS)]),
            node("Hint", {"anchor": "bottom", "pos": [0, -70], "size": [620, 90]},
                 [text(hint[0], 24, wrap=True), local_text(hint)]),
            relaxed_make_window(),
        ]),
        node("ItemsPlace", {"anchor": "stretch"}),
        node("Template", {"anchor": "stretch"}, children=[relaxed_bento("Bento", f"{RELAXED}/Template/Bento")], active=False),
    ], active=False)


def relaxed_manager(canvas_children):
    panel_index = next(i for i, c in enumerate(canvas_children) if c["name"] == "ItemPanel")
    return node("Relaxed", components=[{
        "type": "RelaxedBentoHandler", "chancesToSell": 20, "defaultBentoTemplate": f"{RELAXED}/Template/Bento",
        "relaxedBentoWindow": RELAXED, "makeBentoWindow": f"{RELAXED}/Panel/MakeBentoWindow",
        "bentoPosition": f"{RELAXED}/Panel/MakeBentoWindow/Panel/BentoPosition",
        "customizationContent": f"{RELAXED}/Panel/MakeBentoWindow/Panel/CustomizationContent",
        "bentoSlots": [f"{RELAXED}/Panel/Slots/Slot{i + 1}" for i in range(RELAXED_SLOTS)],
        "itemsButtonsWindow": "Canvas/ItemPanel", "originalItemsButtonsPlace": "Canvas",
        "originalItemsButtonsPlaceChildIndex": panel_index, "childWindowItemsButtonsPlace": f"{RELAXED}/ItemsPlace"}])
