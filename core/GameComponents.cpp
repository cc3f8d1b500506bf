/*
 * Registers the game's component types under the names scene files use, with the fields they may
 * fill and the methods they may call. RegisterGameComponents is the single entry point: it
 * registers the catalogue enums, fetches the shared registry and passes it through one helper per
 * area, then to the i18n and administrator modules. Fields are pointers to members, so a value
 * goes straight into the object without running a setter. The compiler checks the member but not
 * the string beside it, so a misspelled or swapped string shows up only when scene data is matched
 * against it.
 */
#include "core/GameComponents.h"

#include "administrators/AdministratorComponents.h"
#include "administrators/AdministratorHandler.h"
#include "core/DaySummaryUI.h"
#include "core/DayTakingsUI.h"
#include "core/DayTimeTrigger.h"
#include "core/DifficultyDescriptionUI.h"
#include "core/DisableInteractionGameState.h"
#include "core/EndGameNotificationsDisableCheck.h"
#include "core/EndGameNotificationsQueue.h"
#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "core/GameManagerUI.h"
#include "core/OpenCloseSign.h"
#include "core/PlayAudio.h"
#include "core/Toast.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "gallery/GalleryHandlerUI.h"
#include "gallery/GalleryPictureButton.h"
#include "i18n/I18nComponents.h"
#include "orders/BentoHandler.h"
#include "orders/BentoHandlerUI.h"
#include "orders/ComboHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/CustomerHandlerUI.h"
#include "orders/MissedOrderCue.h"
#include "orders/OrderHandler.h"
#include "orders/OrderHandlerUI.h"
#include "orders/OrderSlot.h"
#include "persistence/ContentLoader.h"
#include "persistence/SaveHandler.h"
#include "progression/ChangeFoodMenuButton.h"
#include "progression/FoodMenuHandler.h"
#include "progression/FoodMenuHandlerUI.h"
#include "progression/Inventory.h"
#include "progression/ItemButton.h"
#include "progression/ItemButtonsHandlerUI.h"
#include "progression/PlayerHandler.h"
#include "progression/PlayerHandlerUI.h"
#include "progression/PurchaseScreen.h"
#include "records/Enumerations.h"
#include "services/ScreenShotHandler.h"
#include "services/TakeScreenshot.h"
#include "ui/AnimateWindowOpenClose.h"
#include "ui/ConfigurationWindow.h"
#include "ui/DisableSelf.h"
#include "ui/ImageRaycastAlphaLimit.h"
#include "ui/LoadScene.h"
#include "ui/LoadSceneAsync.h"
#include "ui/LoadingScreen.h"
#include "ui/MusicAudioSource.h"

namespace kb {

namespace {

// Enums are registered ahead of the components that hold them. RegisterEnum takes no registry
// argument, so those names are recorded separately from the component table in `r`.
void RegisterDayCycle(ComponentRegistry& r) {
    // Names are matched to enumerators by position, since no values are given: PREPARING is fourth
    // here and has to be the fourth enumerator. Shifting it would matter beyond this class,
    // because DisableInteractionGameState has a field of the same type.
    RegisterEnum<GameManager::GameState>(
        {"STOPPED", "BEGGINING", "ADMIN_BEGIN", "PREPARING", "ADMIN_END", "DELIVERING", "END"});
    RegisterEnum<GameManager::GameScene>({"GAME", "CHILL"});
    // The explicit member-pointer type selects the overload taking text, which is the form that an
    // action holding a difficulty's name can call.
    r.Register<GameDifficulty>("GameDifficulty")
        .Field("difficultyButtons", &GameDifficulty::difficultyButtons)
        .Method("SetGameDifficulty", static_cast<void (GameDifficulty::*)(const std::string&)>(
                                         &GameDifficulty::SetGameDifficulty));
    // Writing xp or level as a field sets the number alone; the code in AddXP runs only when the
    // method is called.
    r.Register<PlayerHandler>("PlayerHandler")
        .Field("xp", &PlayerHandler::xp)
        .Field("level", &PlayerHandler::level)
        .Method("AddXP", &PlayerHandler::AddXP);
    // The leading fields link the manager to the other handlers, and the rest are its own state
    // and timings. Code reaching a handler through the manager has to allow for an unset link:
    // DifficultyDescriptionUI, for one, falls back to the normal difficulty when gameDifficulty is
    // null. dayLenght keeps this spelling in both string and member, and DayTimeTrigger multiplies
    // it by its fraction. Values that change during play, such as gameTimer and dayMoney, are not
    // listed.
    r.Register<GameManager>("GameManager")
        .Field("administratorHandler", &GameManager::administratorHandler)
        .Field("comboHandler", &GameManager::comboHandler)
        .Field("bentoHandler", &GameManager::bentoHandler)
        .Field("bentoHandlerUI", &GameManager::bentoHandlerUI)
        .Field("customerHandler", &GameManager::customerHandler)
        .Field("customerHandlerUI", &GameManager::customerHandlerUI)
        .Field("foodMenuHandler", &GameManager::foodMenuHandler)
        .Field("foodMenuHandlerUI", &GameManager::foodMenuHandlerUI)
        .Field("galleryHandler", &GameManager::galleryHandler)
        .Field("galleryHandlerUI", &GameManager::galleryHandlerUI)
        .Field("gameDifficulty", &GameManager::gameDifficulty)
        .Field("inventory", &GameManager::inventory)
        .Field("orderHandler", &GameManager::orderHandler)
        .Field("playerHandler", &GameManager::playerHandler)
        .Field("saveHandler", &GameManager::saveHandler)
        .Field("currentState", &GameManager::currentState)
        .Field("currentScene", &GameManager::currentScene)
        .Field("dayLenght", &GameManager::dayLenght)
        .Field("bentoDeliveryAnimationTimer", &GameManager::bentoDeliveryAnimationTimer)
        .Field("timeBetweenGameStates", &GameManager::timeBetweenGameStates)
        .Field("timeFromItemDeliveryMultiplier", &GameManager::timeFromItemDeliveryMultiplier)
        .Field("debuggingUnlock", &GameManager::debuggingUnlock)
        .Method("SetNextGameState", &GameManager::SetNextGameState);
}

// Has to run after RegisterDayCycle if enums are to be known before the fields that use them: the
// gameState field below is a GameManager::GameState.
void RegisterDayPresentation(ComponentRegistry& r) {
    // ChangeSKyColor has a capital K in the string as well as in the member, and an action that
    // names it must match that. Being a registered method, it can be called from a scene-bound
    // list such as DayTimeTrigger's onReached.
    r.Register<GameManagerUI>("GameManagerUI")
        .Field("dayPassingImage", &GameManagerUI::dayPassingImage)
        .Field("skyImage", &GameManagerUI::skyImage)
        .Field("normalSkyColor", &GameManagerUI::normalSkyColor)
        .Field("nightSkyColor", &GameManagerUI::nightSkyColor)
        .Field("menuWindow", &GameManagerUI::menuWindow)
        .Field("menuButtonParent", &GameManagerUI::menuButtonParent)
        .Field("menuButton", &GameManagerUI::menuButton)
        .Field("admIconButton", &GameManagerUI::admIconButton)
        .Field("startDayTitleText", &GameManagerUI::startDayTitleText)
        .Field("startDayDescriptionText", &GameManagerUI::startDayDescriptionText)
        .Field("buttonText", &GameManagerUI::buttonText)
        .Field("endDayScreen", &GameManagerUI::endDayScreen)
        .Field("endDayTitleText", &GameManagerUI::endDayTitleText)
        .Field("endDayDescriptionText", &GameManagerUI::endDayDescriptionText)
        .Field("endDayButtonText", &GameManagerUI::endDayButtonText)
        .Field("endDayClosedSign", &GameManagerUI::endDayClosedSign)
        .Field("openCloseSignText", &GameManagerUI::openCloseSignText)
        .Method("ChangeSKyColor", &GameManagerUI::ChangeSKyColor);
    // Each of the six figures has a text for the value and a caption with the same stem, such as
    // servedText and servedCaption. A new figure needs both entries, or one half of it cannot be
    // set from the scene.
    r.Register<DaySummaryUI>("DaySummaryUI")
        .Field("servedText", &DaySummaryUI::servedText)
        .Field("missedText", &DaySummaryUI::missedText)
        .Field("takingsText", &DaySummaryUI::takingsText)
        .Field("bonusText", &DaySummaryUI::bonusText)
        .Field("xpText", &DaySummaryUI::xpText)
        .Field("payoutText", &DaySummaryUI::payoutText)
        .Field("servedCaption", &DaySummaryUI::servedCaption)
        .Field("missedCaption", &DaySummaryUI::missedCaption)
        .Field("takingsCaption", &DaySummaryUI::takingsCaption)
        .Field("bonusCaption", &DaySummaryUI::bonusCaption)
        .Field("xpCaption", &DaySummaryUI::xpCaption)
        .Field("payoutCaption", &DaySummaryUI::payoutCaption)
        .Field("countUpSeconds", &DaySummaryUI::countUpSeconds);
    // popScale is the size the badge jumps to, and popSeconds the time it takes to return to 1.
    // The header defaults are 1.3 and 0.35. The amount last shown is private and has to start
    // below zero, so that a first reading of 0 is still written to the label.
    r.Register<DayTakingsUI>("DayTakingsUI")
        .Field("badge", &DayTakingsUI::badge)
        .Field("takingsText", &DayTakingsUI::takingsText)
        .Field("popScale", &DayTakingsUI::popScale)
        .Field("popSeconds", &DayTakingsUI::popSeconds);
    // The label is the only link needed here, since the difficulty and its reward multiplier are
    // read from the GameManager instance.
    r.Register<DifficultyDescriptionUI>("DifficultyDescriptionUI")
        .Field("descriptionText", &DifficultyDescriptionUI::descriptionText);
    r.Register<Toast>("Toast").Field("messageText", &Toast::messageText);
    r.Register<MissedOrderCue>("MissedOrderCue")
        .Field("cue", &MissedOrderCue::cue)
        .Field("caption", &MissedOrderCue::caption)
        .Field("sound", &MissedOrderCue::sound);
    // The two end positions and the two speeds are plain data, so the sign's movement can be tuned
    // in the scene without touching code.
    r.Register<OpenCloseSign>("OpenCloseSign")
        .Field("sign", &OpenCloseSign::sign)
        .Field("startDayWindow", &OpenCloseSign::startDayWindow)
        .Field("clickIndicator", &OpenCloseSign::clickIndicator)
        .Field("rotateSpeed", &OpenCloseSign::rotateSpeed)
        .Field("moveSpeed", &OpenCloseSign::moveSpeed)
        .Field("visiblePosition", &OpenCloseSign::visiblePosition)
        .Field("hiddenPosition", &OpenCloseSign::hiddenPosition);
    // gameState is the one state in which the button may be pressed. There is no field for the
    // button: the component looks for a Button on its own node and does nothing if there is none.
    r.Register<DisableInteractionGameState>("DisableInteractionGameState")
        .Field("gameState", &DisableInteractionGameState::gameState);
    // The list of notifications is not a field because it holds C++ callables. PopNotification may
    // be bound freely, as it returns at once on an empty queue.
    r.Register<EndGameNotificationsQueue>("EndGameNotificationsQueue")
        .Method("PopNotification", &EndGameNotificationsQueue::PopNotification);
    // Takes no settings: when its node is disabled, it asks the queue's instance for the next
    // notification. Placing it on each window in the sequence is what chains them, since closing
    // one opens the next.
    r.Register<EndGameNotificationsDisableCheck>("EndGameNotificationsDisableCheck");
    // The actions run in the first PREPARING update in which gameTimer is at or below fraction
    // times dayLenght: 0.3 of 120 gives 36. The trigger arms again only when the timer rises above
    // that mark, so a fraction of 1 or more would not re-arm while the timer stays within
    // dayLenght.
    r.Register<DayTimeTrigger>("DayTimeTrigger")
        .Field("fraction", &DayTimeTrigger::fraction)
        .Field("onReached", &DayTimeTrigger::onReached);
}

// Covers loading and saving as well as the bento, its orders and the customers.
void RegisterOrders(ComponentRegistry& r) {
    // Registered by name only: a scene can place this component but has nothing to set or call on
    // it.
    r.Register<ContentLoader>("ContentLoader");
    r.Register<SaveHandler>("SaveHandler")
        .Method("SaveGame", &SaveHandler::SaveGame)
        .Method("LoadGame", &SaveHandler::LoadGame);
    // The limits are spelled Limt in both strings and members, so data written with Limit would
    // not match. There is one for each of the four bento parts, and a further part would need its
    // own entry.
    r.Register<BentoHandler>("BentoHandler")
        .Field("carbsLimt", &BentoHandler::carbsLimt)
        .Field("proteinLimt", &BentoHandler::proteinLimt)
        .Field("vegetablesLimt", &BentoHandler::vegetablesLimt)
        .Field("drinkLimt", &BentoHandler::drinkLimt)
        .Method("ClearBento", &BentoHandler::ClearBento);
    // Delivering and matching are exposed as two separate methods, so an action list has to name
    // each one it wants to run.
    r.Register<OrderHandler>("OrderHandler")
        .Field("orderDefaultTimer", &OrderHandler::orderDefaultTimer)
        .Method("DeliverOrder", &OrderHandler::DeliverOrder)
        .Method("CheckForMatch", &OrderHandler::CheckForMatch);
    r.Register<CustomerHandler>("CustomerHandler");
    r.Register<OrderSlot>("OrderSlot").Field("slotImage", &OrderSlot::slotImage);
    r.Register<OrderHandlerUI>("OrderHandlerUI")
        .Field("orderTimerSlider", &OrderHandlerUI::orderTimerSlider)
        .Field("orderSlots", &OrderHandlerUI::orderSlots)
        .Field("deliveryTimerFilledImage", &OrderHandlerUI::deliveryTimerFilledImage);
    // The four places follow the order BentoPictures takes its nodes in: carbs, protein,
    // vegetables, drink. Note the singular vegetablePlace here against vegetablesLimt on
    // BentoHandler.
    r.Register<BentoHandlerUI>("BentoHandlerUI")
        .Field("emptyItemObject", &BentoHandlerUI::emptyItemObject)
        .Field("carbsPlace", &BentoHandlerUI::carbsPlace)
        .Field("proteinPlace", &BentoHandlerUI::proteinPlace)
        .Field("vegetablePlace", &BentoHandlerUI::vegetablePlace)
        .Field("drinkPlace", &BentoHandlerUI::drinkPlace)
        .Field("itemSpacing", &BentoHandlerUI::itemSpacing);
    r.Register<CustomerHandlerUI>("CustomerHandlerUI")
        .Field("customerImage", &CustomerHandlerUI::customerImage);
}

void RegisterProgression(ComponentRegistry& r) {
    r.Register<Inventory>("Inventory").Field("isDebugMode", &Inventory::isDebugMode);
    r.Register<FoodMenuHandler>("FoodMenuHandler")
        .Field("currentType", &FoodMenuHandler::currentType);
    // Each cuisine has a button list of its own, so adding one means a new member and a new entry
    // here, not only new scene data.
    r.Register<FoodMenuHandlerUI>("FoodMenuHandlerUI")
        .Field("japaneseFoodButtons", &FoodMenuHandlerUI::japaneseFoodButtons)
        .Field("koreanFoodButtons", &FoodMenuHandlerUI::koreanFoodButtons)
        .Field("chineseFoodButtons", &FoodMenuHandlerUI::chineseFoodButtons);
    // STOPPED and PREPARING also occur in GameManager::GameState, but this call is for a different
    // type. The order has to follow ItemButton::State, whatever the other enum does.
    RegisterEnum<ItemButton::State>({"STOPPED", "PREPARING", "DISABLED"});
    r.Register<ItemButton>("ItemButton")
        .Field("item", &ItemButton::item)
        .Field("currentState", &ItemButton::currentState)
        .Field("toast", &ItemButton::toast);
    // The next and previous steps are methods so that two arrow buttons can each be bound to one
    // of them.
    r.Register<ItemButtonsHandlerUI>("ItemButtonsHandlerUI")
        .Field("buttonsWindows", &ItemButtonsHandlerUI::buttonsWindows)
        .Method("SelectNextButtonWindow", &ItemButtonsHandlerUI::SelectNextButtonWindow)
        .Method("SelectPreviousButtonWindow", &ItemButtonsHandlerUI::SelectPreviousButtonWindow);
    // No methods are registered, so a scene action cannot name this class's purchase steps. The
    // yes and no buttons are handed over as fields instead, which leaves their clicks to C++ code.
    r.Register<PurchaseScreen>("PurchaseScreen")
        .Field("purchaseScreen", &PurchaseScreen::purchaseScreen)
        .Field("title", &PurchaseScreen::title)
        .Field("description", &PurchaseScreen::description)
        .Field("yesButton", &PurchaseScreen::yesButton)
        .Field("noButton", &PurchaseScreen::noButton)
        .Field("notEnoughScreen", &PurchaseScreen::notEnoughScreen)
        .Field("purchaseNotEnoughMoneyTitleText", &PurchaseScreen::purchaseNotEnoughMoneyTitleText)
        .Field("purchaseNotEnoughMoneyText", &PurchaseScreen::purchaseNotEnoughMoneyText)
        .Field("notEnoughMoneyCloseButtonText", &PurchaseScreen::notEnoughMoneyCloseButtonText)
        .Field("itemNameText", &PurchaseScreen::itemNameText)
        .Field("itemPriceText", &PurchaseScreen::itemPriceText)
        .Field("itemPicture", &PurchaseScreen::itemPicture);
    // unlockedItemsPlace and unlockedItemsTemplate belong together with tileSpacing and
    // tilesPerRow: the first two are scene objects, the last two plain layout values.
    r.Register<PlayerHandlerUI>("PlayerHandlerUI")
        .Field("moneyText", &PlayerHandlerUI::moneyText)
        .Field("levelText", &PlayerHandlerUI::levelText)
        .Field("xpSlider", &PlayerHandlerUI::xpSlider)
        .Field("levelUpWindow", &PlayerHandlerUI::levelUpWindow)
        .Field("levelUpWindowNewLevelText", &PlayerHandlerUI::levelUpWindowNewLevelText)
        .Field("unlockedItemsPlace", &PlayerHandlerUI::unlockedItemsPlace)
        .Field("unlockedItemsTemplate", &PlayerHandlerUI::unlockedItemsTemplate)
        .Field("tileSpacing", &PlayerHandlerUI::tileSpacing)
        .Field("tilesPerRow", &PlayerHandlerUI::tilesPerRow);
    r.Register<ChangeFoodMenuButton>("ChangeFoodMenuButton")
        .Field("foodMenu", &ChangeFoodMenuButton::foodMenu)
        .Field("soonLabel", &ChangeFoodMenuButton::soonLabel);
}

// Gathers what fits none of the other groups: sound, window behaviour, the gallery, scene loading,
// settings and screenshots. The types do not depend on each other's order here.
void RegisterEffects(ComponentRegistry& r) {
    // Five sources can be set, but only the button sound can be started by name from a scene; the
    // others have to be played from code.
    r.Register<PlayAudio>("PlayAudio")
        .Field("voiceSource", &PlayAudio::voiceSource)
        .Field("buttonSource", &PlayAudio::buttonSource)
        .Field("cashSource", &PlayAudio::cashSource)
        .Field("closeWindowSource", &PlayAudio::closeWindowSource)
        .Field("openWindowSource", &PlayAudio::openWindowSource)
        .Method("PlayButtonSFX", &PlayAudio::PlayButtonSFX);
    r.Register<AnimateWindowOpenClose>("AnimateWindowOpenClose")
        .Field("windowToAnimate", &AnimateWindowOpenClose::windowToAnimate)
        .Field("speed", &AnimateWindowOpenClose::speed)
        .Method("DisableObject", &AnimateWindowOpenClose::DisableObject);
    // DisableInstant and DisableInstantObject differ by one word. Swapping their strings would
    // still compile and would silently change what existing scene bindings call.
    r.Register<DisableSelf>("DisableSelf")
        .Field("timerDisableSelf", &DisableSelf::timerDisableSelf)
        .Field("timeToDisable", &DisableSelf::timeToDisable)
        .Method("DisableInstant", &DisableSelf::DisableInstant)
        .Method("DisableInstantObject", &DisableSelf::DisableInstantObject);
    r.Register<ImageRaycastAlphaLimit>("ImageRaycastAlphaLimit");
    r.Register<ScreenShotHandler>("ScreenShotHandler");
    r.Register<GalleryHandler>("GalleryHandler")
        .Field("pictureSets", &GalleryHandler::pictureSets)
        .Field("chanceToUnlockPicture", &GalleryHandler::chanceToUnlockPicture);
    // Apart from the images, the zoom window and the buttons, these are labels. galleryEmployeText
    // is spelled with a single e at the end of Employe, in the string as in the member.
    r.Register<GalleryHandlerUI>("GalleryHandlerUI")
        .Field("endDayPictureImage", &GalleryHandlerUI::endDayPictureImage)
        .Field("galleryZoomImageWindow", &GalleryHandlerUI::galleryZoomImageWindow)
        .Field("galleryZoomImage", &GalleryHandlerUI::galleryZoomImage)
        .Field("buttons", &GalleryHandlerUI::buttons)
        .Field("galleryTitleText", &GalleryHandlerUI::galleryTitleText)
        .Field("galleryEmployeText", &GalleryHandlerUI::galleryEmployeText)
        .Field("galleryMemoriesText", &GalleryHandlerUI::galleryMemoriesText)
        .Field("unlockByText", &GalleryHandlerUI::unlockByText)
        .Field("activateText", &GalleryHandlerUI::activateText)
        .Field("menusButtonText", &GalleryHandlerUI::menusButtonText)
        .Field("menusDescText", &GalleryHandlerUI::menusDescText)
        .Field("menusNowActiveText", &GalleryHandlerUI::menusNowActiveText)
        .Field("menusKoreanSoonText", &GalleryHandlerUI::menusKoreanSoonText)
        .Field("menusChineseSoonText", &GalleryHandlerUI::menusChineseSoonText)
        .Field("menusJapaneseText", &GalleryHandlerUI::menusJapaneseText)
        .Field("menusKoreanText", &GalleryHandlerUI::menusKoreanText)
        .Field("menusChineseText", &GalleryHandlerUI::menusChineseText);
    r.Register<GalleryPictureButton>("GalleryPictureButton")
        .Field("isUnlocked", &GalleryPictureButton::isUnlocked);
    // Carries the target scene as a field, sceneName, whereas LoadScene further down has no fields
    // and offers only a method.
    r.Register<LoadSceneAsync>("LoadSceneAsync")
        .Field("mainCanvas", &LoadSceneAsync::mainCanvas)
        .Field("progressBar", &LoadSceneAsync::progressBar)
        .Field("sceneName", &LoadSceneAsync::sceneName);
    r.Register<LoadingScreen>("LoadingScreen");
    r.Register<MusicAudioSource>("MusicAudioSource");
    // Music, effects and voices each have a slider and an update method, but the names are not
    // uniform: voicesVolumeSlider goes with UpdateVoiceVolume, and sfxVolumeSlider with
    // UpdateSfxVolumes. Only effects and voices have audio source fields here; MusicAudioSource is
    // a component of its own.
    r.Register<ConfigurationWindow>("ConfigurationWindow")
        .Field("sfxSources", &ConfigurationWindow::sfxSources)
        .Field("voiceSource", &ConfigurationWindow::voiceSource)
        .Field("musicVolumeSlider", &ConfigurationWindow::musicVolumeSlider)
        .Field("sfxVolumeSlider", &ConfigurationWindow::sfxVolumeSlider)
        .Field("voicesVolumeSlider", &ConfigurationWindow::voicesVolumeSlider)
        .Field("configurationWindowTitleText", &ConfigurationWindow::configurationWindowTitleText)
        .Field("cWChangeLanguageText", &ConfigurationWindow::cWChangeLanguageText)
        .Field("cWMuteAudioText", &ConfigurationWindow::cWMuteAudioText)
        .Field("cWMusicVolumeText", &ConfigurationWindow::cWMusicVolumeText)
        .Field("cWSFXVolumeText", &ConfigurationWindow::cWSFXVolumeText)
        .Field("cWVoicesVolumeText", &ConfigurationWindow::cWVoicesVolumeText)
        .Field("privacyPolicyText", &ConfigurationWindow::privacyPolicyText)
        .Field("muteButtonImage", &ConfigurationWindow::muteButtonImage)
        .Field("soundOnSprite", &ConfigurationWindow::soundOnSprite)
        .Field("mutedSprite", &ConfigurationWindow::mutedSprite)
        .Method("ChangeMuteStateButton", &ConfigurationWindow::ChangeMuteStateButton)
        .Method("UpdateSfxVolumes", &ConfigurationWindow::UpdateSfxVolumes)
        .Method("UpdateVoiceVolume", &ConfigurationWindow::UpdateVoiceVolume)
        .Method("UpdateMusicVolume", &ConfigurationWindow::UpdateMusicVolume);
    r.Register<LoadScene>("LoadScene").Method("LoadSceneWithName", &LoadScene::LoadSceneWithName);
    // DoIt is the name to bind to a button; flash, toast and shutter are set alongside it as
    // fields.
    r.Register<TakeScreenshot>("TakeScreenshot")
        .Field("flash", &TakeScreenshot::flash)
        .Field("toast", &TakeScreenshot::toast)
        .Field("shutter", &TakeScreenshot::shutter)
        .Method("DoIt", &TakeScreenshot::DoIt);
}

}  // namespace

// Call this before loading a scene that names these types, since a name can be matched only once
// it is registered.
void RegisterGameComponents() {
    RegisterCatalogueEnums();
    // Held by reference, so that the helpers fill the one shared registry and not a local copy.
    auto& registry = ComponentRegistry::Instance();
    // The day cycle goes first because it registers the GameState names that a field in the next
    // group relies on.
    RegisterDayCycle(registry);
    RegisterDayPresentation(registry);
    RegisterOrders(registry);
    RegisterProgression(registry);
    RegisterEffects(registry);
    RegisterI18nComponents(registry);
    RegisterAdministratorComponents(registry);
}

}  // namespace kb
