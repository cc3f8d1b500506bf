/*
 * Ties the names used in scene files to component classes, their fields and their callable
 * methods. The strings are a contract with those files: the compiler catches a renamed member, but
 * not a name that no longer matches the scene. What a component works out or finds for itself at
 * run time is left out of its list.
 */
#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "progression/ChangeFoodMenuButton.h"
#include "progression/FoodMenuHandler.h"
#include "progression/FoodMenuHandlerUI.h"
#include "progression/Inventory.h"
#include "progression/ItemButtonsHandlerUI.h"
#include "progression/PlayerHandler.h"
#include "progression/PlayerHandlerUI.h"
#include "progression/PurchaseScreen.h"
#include "progression/WalletText.h"

namespace kb {

void RegisterProgressionComponents(ComponentRegistry& r) {
    // These are the starting values from which the level grows. Money is not offered, since Start
    // sets it to 0, nor is xpLevels, which Awake computes.
    r.Register<PlayerHandler>("PlayerHandler")
        .Field("xp", &PlayerHandler::xp)
        .Field("level", &PlayerHandler::level)
        .Method("AddXP", &PlayerHandler::AddXP);
    r.Register<Inventory>("Inventory").Field("isDebugMode", &Inventory::isDebugMode);
    r.Register<FoodMenuHandler>("FoodMenuHandler")
        .Field("currentType", &FoodMenuHandler::currentType);
    r.Register<FoodMenuHandlerUI>("FoodMenuHandlerUI")
        .Field("japaneseFoodButtons", &FoodMenuHandlerUI::japaneseFoodButtons)
        .Field("koreanFoodButtons", &FoodMenuHandlerUI::koreanFoodButtons)
        .Field("chineseFoodButtons", &FoodMenuHandlerUI::chineseFoodButtons);
    // The two methods take no arguments, so a button in the scene can name them directly. The page
    // index is not a field and starts at 0.
    r.Register<ItemButtonsHandlerUI>("ItemButtonsHandlerUI")
        .Field("buttonsWindows", &ItemButtonsHandlerUI::buttonsWindows)
        .Method("SelectNextButtonWindow", &ItemButtonsHandlerUI::SelectNextButtonWindow)
        .Method("SelectPreviousButtonWindow", &ItemButtonsHandlerUI::SelectPreviousButtonWindow);
    // The price is left out because AskPurchase sets it for every question. Purchase and
    // CancelPurchase need no entry either: Start attaches them to the two buttons.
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
    // The handler is looked up in Start and the pictures are gathered at each level-up, so neither
    // is set from the scene.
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
    // Has no fields, as it takes the Text on its own node.
    r.Register<WalletText>("WalletText");
    r.Register<ChangeFoodMenuButton>("ChangeFoodMenuButton")
        .Field("foodMenu", &ChangeFoodMenuButton::foodMenu)
        .Field("noteLabel", &ChangeFoodMenuButton::noteLabel);
}

}  // namespace kb
