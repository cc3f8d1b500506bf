/*
 * Switches the visible item-button panels when the menu changes and keeps the translated captions
 * that the menu buttons read from here. Showing and hiding works on the canvas groups' properties
 * and leaves their nodes active.
 */
#include "progression/FoodMenuHandlerUI.h"

#include "core/GameManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "progression/FoodMenuHandler.h"

namespace kb {

namespace {
// Alpha alone would leave an invisible panel catching taps meant for the one on show, so input is
// switched along with it.
void SetShown(CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
}
}  // namespace

void FoodMenuHandlerUI::Start() {
    translated_ = OnTranslationUpdated([this] {
        nowActiveText = TranslationHandler::Instance->GetText("foodMenuNowActive");
        activateText = TranslationHandler::Instance->GetText("foodMenuAtivate");
    });
    if (auto* gm = GameManager::Instance) menuHandler = gm->foodMenuHandler;
    if (menuHandler)
        menuChanged_ = menuHandler->onFoodMenuChanged.Subscribe(
            [this](Component*, const FoodMenuHandler::FoodMenuChanged& e) {
                ShowMenu(static_cast<int>(e.type));
            });
}

void FoodMenuHandlerUI::ShowMenu(int menu) {
    // The menu number indexes this array, so its order has to follow the values of FoodMenuTypes.
    const std::vector<CanvasGroup*>* panels[] = {&japaneseFoodButtons, &koreanFoodButtons,
                                                 &chineseFoodButtons};
    for (const auto* list : panels)
        for (CanvasGroup* g : *list) SetShown(g, false);
    // A number outside 0 to 2 leaves all the panels hidden.
    if (menu < 0 || menu > 2) return;
    for (CanvasGroup* g : *panels[menu]) SetShown(g, true);
}

}  // namespace kb
