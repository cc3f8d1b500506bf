"""The level-up window and the wallet view that opens it."""

from .common import button, call, close_window, image, label, local_text, node, sliced, text, window


def level_up_window():
    tile = node("Tile", {"anchor": "top", "size": [104, 104]}, [sliced("PanelBlue", 40, raycastTarget=False)], [
        node("Picture", {"anchor": "stretch", "offsets": [10, 10, 10, 10]},
             [image("", preserveAspect=True, raycastTarget=False)])], active=False)
    title = node("Title", {"anchor": "top", "pos": [0, 70], "size": [520, 70]},
                 [text("Level up!", 46),
                  local_text(("Level up!", "Subiu de nível!", "¡Subes de nivel!", "Livello superiore!"))])
    return window("LevelUpWindow", [600, 720], [
        title,
        node("Level", {"anchor": "top", "pos": [0, 170], "size": [140, 140]}, [image("Star", raycastTarget=False)],
             [label("Value", "2", 46, {"anchor": "stretch", "offsets": [0, 18, 0, 0]})]),
        node("Tiles", {"anchor": "top", "pos": [0, 330], "size": [10, 10]}),
        tile,
        button("Close", {"anchor": "bottom", "pos": [0, -64], "size": [260, 90]}, "ButtonMint", "OK",
               [close_window("LevelUpWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ], extra=[{"type": "EndGameNotificationsDisableCheck"}])


def player_handler_ui():
    """The wallet view: coins and level in the top bar, and the level-up window it opens."""
    return {
        "type": "PlayerHandlerUI", "moneyText": "Canvas/TopBar/Wallet/Money", "levelText": "Canvas/TopBar/Level/Value",
        "xpSlider": "Canvas/TopBar/Level/Xp", "levelUpWindow": "Canvas/LevelUpWindow",
        "levelUpWindowNewLevelText": "Canvas/LevelUpWindow/Panel/Level/Value",
        "unlockedItemsPlace": "Canvas/LevelUpWindow/Panel/Tiles", "unlockedItemsTemplate": "Canvas/LevelUpWindow/Panel/Tile",
        "tileSpacing": 120, "tilesPerRow": 4}
