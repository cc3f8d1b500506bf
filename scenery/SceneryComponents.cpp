/*
 * Ties the scenery components to the names by which scene files refer to them, so that a scene can
 * create them, fill their fields and call some of their methods. The function keeps no state and
 * works on the registry it is given. Only what a scene provides is bound; in
 * ScenaryCustomizationUI the handler pointer and the relaxed scene's container are left out
 * because code supplies them at run time. The strings are the contract with the scene files: a C++
 * member may be renamed freely, but its string has to keep matching the scenes that use it.
 */
#include "scenery/SceneryComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "scenery/BackgroundRandomizer.h"
#include "scenery/ScenaryCustomizableButton.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "scenery/ScenaryCustomizationCategoryButton.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationPurchaseButton.h"
#include "scenery/ScenaryCustomizationPurchaseCategoryWindow.h"
#include "scenery/ScenaryCustomizationUI.h"

namespace kb {

void RegisterSceneryComponents(ComponentRegistry& r) {
    r.Register<ScenaryCustomizationHandler>("ScenaryCustomizationHandler")
        .Field("isDebugMode", &ScenaryCustomizationHandler::isDebugMode);
    // The scene key and the member differ here: "sCSOBuilder" fills sCSOBuilderName, so a search
    // for the key alone does not lead to the member.
    r.Register<ScenaryCustomizableObject>("ScenaryCustomizableObject")
        .Field("sCSOBuilder", &ScenaryCustomizableObject::sCSOBuilderName);
    r.Register<BackgroundRandomizer>("BackgroundRandomizer")
        .Field("backgrounds", &BackgroundRandomizer::backgrounds)
        .Field("backgroundImage", &BackgroundRandomizer::backgroundImage);
    // The purchase buttons are not bound as a field; they join through
    // AddToCustomizationButtonPurchaseList. CleanCategory is the one method of the view that a
    // scene can call by name.
    r.Register<ScenaryCustomizationUI>("ScenaryCustomizationUI")
        .Field("scenaryCustomizableObjects", &ScenaryCustomizationUI::scenaryCustomizableObjects)
        .Field("scenaryObjectCustomizationButtonTemplate",
               &ScenaryCustomizationUI::scenaryObjectCustomizationButtonTemplate)
        .Field("iconsPlace", &ScenaryCustomizationUI::iconsPlace)
        .Field("iconSpacing", &ScenaryCustomizationUI::iconSpacing)
        .Field("iconsPerRow", &ScenaryCustomizationUI::iconsPerRow)
        .Field("shownChoiceColor", &ScenaryCustomizationUI::shownChoiceColor)
        .Field("customizationWindow", &ScenaryCustomizationUI::customizationWindow)
        .Field("purchaseWindow", &ScenaryCustomizationUI::purchaseWindow)
        .Field("purchaseCategoryWindow", &ScenaryCustomizationUI::purchaseCategoryWindow)
        .Field("backgroundRandomizer", &ScenaryCustomizationUI::backgroundRandomizer)
        .Field("customizationTitleText", &ScenaryCustomizationUI::customizationTitleText)
        .Field("purchaseTitleText", &ScenaryCustomizationUI::purchaseTitleText)
        .Field("shopButtonText", &ScenaryCustomizationUI::shopButtonText)
        .Field("emptyCategoryText", &ScenaryCustomizationUI::emptyCategoryText)
        .Method("CleanCategory", &ScenaryCustomizationUI::CleanCategory);
    r.Register<ScenaryCustomizationCategoryButton>("ScenaryCustomizationCategoryButton")
        .Field("customizationUIScript", &ScenaryCustomizationCategoryButton::customizationUIScript)
        .Field("category", &ScenaryCustomizationCategoryButton::category);
    r.Register<ScenaryCustomizableButton>("ScenaryCustomizableButton");
    // As with the slots, the scene's key "sCSO" fills a member whose name ends in Name.
    r.Register<ScenaryCustomizationPurchaseButton>("ScenaryCustomizationPurchaseButton")
        .Field("sCSO", &ScenaryCustomizationPurchaseButton::sCSOName);
    // Scenes call "EnableWindow", which lands in EnableWindowNamed; a rename on either side must
    // keep this pair together.
    r.Register<ScenaryCustomizationPurchaseCategoryWindow>(
         "ScenaryCustomizationPurchaseCategoryWindow")
        .Field("purchaseItemsWindows",
               &ScenaryCustomizationPurchaseCategoryWindow::purchaseItemsWindows)
        .Field("pageTabs", &ScenaryCustomizationPurchaseCategoryWindow::pageTabs)
        .Field("shownTabColor", &ScenaryCustomizationPurchaseCategoryWindow::shownTabColor)
        .Method("EnableWindow", &ScenaryCustomizationPurchaseCategoryWindow::EnableWindowNamed);
}

}  // namespace kb
