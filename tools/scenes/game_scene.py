"""Writes assets/scenes/game.json, the shop on the 720 x 1280 portrait canvas, and
assets/scenes/loader.json, the loading scene shown while the shop loads.

The layout lives in code because the item pages repeat one button per food record: each window
of the shop has its module in the package game/, and this file puts them together. Run
`python3 tools/scenes/game_scene.py` after changing the catalogue or the layout.
"""
import json
import os

from game.common import ADMINISTRATORS, ASSETS, ROOT, call, image, node
from game.cues import combo_cue, cues, flash, toast
from game.day import (day_summary_ui, end_day_window, game_manager_ui, open_close_sign, sign,
                      start_day_window)
from game.gallery import gallery_handler_ui, gallery_window, zoom_window
from game.item_buttons import item_panel
from game.language import language_window
from game.level_up import level_up_window, player_handler_ui
from game.loading import LOADED_FILL, loader_scene, loading_bar, loading_cover
from game.mini_room import mini_room_handler, mini_room_window
from game.order import bento, delivery_timer, order_window
from game.purchase import purchase_screen, purchase_window
from game.relaxed import relaxed_manager, relaxed_window
from game.rewards import ad_break, news_window, rate_us_window, rewards, watch_ads_window, watch_coins_control
from game.scenery import (COUNTER, OUTSIDE, SCENERY_VIEW, WINDOW_WALL, customization_window, scenery_managers,
                          scenery_shop_window, scenery_slots)
from game.settings import progress_transfer, settings_window
from game.shop import side_menu, top_bar
from game.staff import admin_unlocked_window, admin_window, administrator_handler_ui
from game.tutorial import first_day_tutorial, tutorial_helper, tutorial_overlay, window_tutorials


def managers():
    sources = [("VoiceSource", "", 1.0), ("ButtonSource", "ButtonClick", 0.8), ("CashSource", "Till", 0.9),
               ("CloseWindowSource", "WindowClose", 0.7), ("OpenWindowSource", "WindowOpen", 0.7),
               ("MissedSource", "Missed", 0.8), ("ShutterSource", "Shutter", 0.8)]
    audio = [node(n, components=[{"type": "AudioSource", "clip": clip, "volume": volume}]) for n, clip, volume in sources]
    audio.append(node("Music", components=[{"type": "AudioSource", "clip": "ShopMusic", "volume": 0.35,
                                            "loop": True, "playOnAwake": True}, {"type": "MusicAudioSource"}]))
    return node("Managers", components=[{
        "type": "GameManager",
        "gameDifficulty": "Managers/GameDifficulty", "playerHandler": "Managers/PlayerHandler",
        "foodMenuHandler": "Managers/FoodMenuHandler", "foodMenuHandlerUI": "Canvas/ItemPanel",
        "inventory": "Managers/Inventory", "bentoHandler": "Managers/BentoHandler",
        "bentoHandlerUI": "Canvas/Bento", "orderHandler": "Managers/OrderHandler",
        "customerHandler": "Managers/CustomerHandler", "customerHandlerUI": "Canvas/Customer",
        "administratorHandler": "Managers/Administrators", "comboHandler": "Managers/Combo",
        "saveHandler": "Managers/SaveHandler", "galleryHandler": "Managers/Gallery", "galleryHandlerUI": "Canvas",
        "scenaryCustomizationHandler": "Managers/Scenery", "scenaryCustomizationUI": SCENERY_VIEW,
        "AdsInitializer": "Rewards/Ads", "watchAdsScreen": "Rewards/Offer",
        "dayLenght": 35, "timeBetweenGameStates": 0.2, "bentoDeliveryAnimationTimer": 2,
        "timeFromItemDeliveryMultiplier": 0.8}], children=[
        node("GameDifficulty", components=[{"type": "GameDifficulty", "difficultyButtons": [
            f"Canvas/StartDayWindow/Panel/Difficulty/{d}" for d in ("Easy", "Normal", "Hard")]}]),
        node("PlayerHandler", components=[{"type": "PlayerHandler", "xp": 100, "level": 1}]),
        node("FoodMenuHandler", components=[{"type": "FoodMenuHandler", "currentType": "Japanese"}]),
        node("Inventory", components=[{"type": "Inventory", "isDebugMode": False}]),
        node("BentoHandler", components=[{"type": "BentoHandler", "carbsLimt": 2, "proteinLimt": 2,
                                          "vegetablesLimt": 2, "drinkLimt": 1}]),
        node("OrderHandler", components=[{"type": "OrderHandler", "orderDefaultTimer": 20}]),
        node("CustomerHandler", components=[{"type": "CustomerHandler"}]),
        node("Notifications", components=[{"type": "EndGameNotificationsQueue"}]),
        node("SaveHandler", components=[{"type": "SaveHandler"}]),
        node("ScreenShots", components=[{"type": "ScreenShotHandler"}]),
        node("Gallery", components=[{"type": "GalleryHandler", "chanceToUnlockPicture": 20,
                                     "pictureSets": [f"{a}Memories" for a in ADMINISTRATORS]}]),
        node("Purchases", components=[purchase_screen()]),
        node("Audio", components=[{
            "type": "PlayAudio", "voiceSource": "Managers/Audio/VoiceSource",
            "buttonSource": "Managers/Audio/ButtonSource", "cashSource": "Managers/Audio/CashSource",
            "closeWindowSource": "Managers/Audio/CloseWindowSource",
            "openWindowSource": "Managers/Audio/OpenWindowSource"}], children=audio),
        node("Administrators", components=[{
            "type": "AdministratorHandler", "administrators": [f"Managers/Administrators/{a}" for a in ADMINISTRATORS],
            "currentAdministrator": "Managers/Administrators/Amiru"}], children=[
            node(a, components=[{"type": f"{a}Scripts", "administratorSO": a, "selectOutfitIndex": 0}])
            for a in ADMINISTRATORS]),
        node("Combo", components=[{"type": "ComboHandler", "streakForCombo": 3, "timeLooseStreak": 12,
                                   "comboTextSizeIncrease": 1.3, "adminComboAnimation": "Canvas/ComboCue",
                                   "comboText": "Canvas/ComboCaption/Text"}]),
        node("Cues", components=[{"type": "AnimationsEnabler", "angryAnimation": "Canvas/Cues/Angry",
                                  "heartAnimation": "Canvas/Cues/Heart", "bentoClosingAnimation": "Canvas/Cues/Lid",
                                  "coinReceivingAnimation": "Canvas/Cues/Coins"}]),
        node("MissedCue", components=[{"type": "MissedOrderCue", "cue": "Canvas/Cues/Missed",
                                       "caption": "Canvas/Cues/Missed/Label", "sound": "Managers/Audio/MissedSource"}]),
        node("Tutorial", components=[tutorial_helper(), first_day_tutorial(), *window_tutorials()]),
        node("EveningSky", components=[{"type": "DayTimeTrigger", "fraction": 0.3, "onReached": [
            call("Canvas", "ChangeSKyColor", "GameManagerUI")]}]),
        *scenery_managers(),
        node("MiniRoom", components=[mini_room_handler()]),
    ])


# What Escape presses, per window: a window's inner panels before the window's own button.
BACK_BUTTONS = ("StartDayWindow/Panel/Close", "EndDayScreen/Panel/Nice", "LevelUpWindow/Panel/Close",
                "AdminWindow/Panel/Details/Back", "AdminWindow/Panel/Close", "AdminUnlockedWindow/Panel/Close",
                "GalleryWindow/Panel/Close", "ZoomWindow/Panel/Close", "CustomizationWindow/Panel/Close",
                "SceneryShopWindow/Panel/Close", "RelaxedWindow/Panel/Close", "MiniRoomWindow/Panel/Close",
                "PurchaseWindow/NotEnough/Panel/Close", "PurchaseWindow/Panel/No", "SettingsWindow/Panel/Close",
                "NewsWindow/Panel/Close", "RateUsWindow/Panel/Cancel", "WatchAdsWindow/Panel/No",
                "LanguageWindow/Panel/Close")


def canvas():
    return node("Canvas", {"anchor": "stretch"}, [{
        "type": "CloseTopWindow", "backButtons": [f"Canvas/{b}" for b in BACK_BUTTONS],
        "blockers": ["Canvas/Tutorial", "Canvas/AdBreak", "Canvas/LoadingScreen"]},
        game_manager_ui(), open_close_sign(), player_handler_ui(), administrator_handler_ui(), gallery_handler_ui(),
        day_summary_ui()], [
        node("Sky", {"anchor": "stretch"}, [image("ShopSkyDay", raycastTarget=False)]),
        *scenery_slots(*OUTSIDE),
        node("Interior", {"anchor": "stretch"}, [image("ShopInteriorDay", raycastTarget=False)]),
        *scenery_slots(*WINDOW_WALL),
        node("Customer", {"anchor": "top", "pos": [-45, 340], "size": [300, 300]},
             [image("", color=[1, 1, 1, 0], preserveAspect=True, raycastTarget=False),
              {"type": "CustomerHandlerUI", "customerImage": "Canvas/Customer"}]),
        *scenery_slots(*COUNTER),
        node("AdminFigure", {"anchor": "topRight", "pos": [-95, 800], "size": [190, 300]},
             [image("", preserveAspect=True, raycastTarget=False)], active=False),
        sign(), top_bar(), watch_coins_control(), side_menu(), order_window(), delivery_timer(), bento(), cues(), item_panel(), *combo_cue(),
        toast(), start_day_window(), end_day_window(), level_up_window(), admin_window(), admin_unlocked_window(),
        gallery_window(), zoom_window(), customization_window(), scenery_shop_window(),
        relaxed_window(), mini_room_window(), purchase_window(), settings_window(), progress_transfer(),
        tutorial_overlay(), news_window(), rate_us_window(), watch_ads_window(), ad_break(),
        language_window(),
        flash(),
        loading_cover("LoadingScreen", [{"type": "LoadingScreen", "progressBar": "Canvas/LoadingScreen/Progress/Fill",
                                         "startFill": LOADED_FILL}], [loading_bar(LOADED_FILL)]),
    ])


def scene():
    return {"name": "Game", "children": [
        node("ContentLoader", components=[{"type": "ContentLoader"}]),
        node("TranslationHandler", components=[{"type": "TranslationHandler", "textAssets": [
            "English", "Portuguese", "Spanish", "Italian"]}]),
        *shop_and_managers(),
        rewards(),
    ]}


def shop_and_managers():
    shop = canvas()
    crew = managers()
    crew["children"].append(relaxed_manager(shop["children"]))
    return crew, shop


if __name__ == "__main__":
    for name, description in (("game.json", scene()), ("loader.json", loader_scene())):
        out = os.path.join(ASSETS, "scenes", name)
        with open(out, "w", encoding="utf-8") as f:
            json.dump(description, f, indent=1, ensure_ascii=False)
            f.write("\n")
        print("wrote", os.path.relpath(out, ROOT))
