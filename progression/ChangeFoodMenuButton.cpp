#include "progression/ChangeFoodMenuButton.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslationHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/FoodMenuHandlerUI.h"
#include "progression/PlayerHandler.h"

namespace kb {

namespace {
FoodMenuHandler* Menus() {
    auto* gm = GameManager::Instance;
    return gm ? gm->foodMenuHandler : nullptr;
}
}  // namespace

void ChangeFoodMenuButton::Awake() {
    button = node().GetComponent<Button>();
    if (node().childCount() > 0) buttonText = node().child(0)->GetComponent<Text>();
    animator = node().GetComponent<Animator>();
    if (auto* gm = GameManager::Instance) foodMenuHandlerUI = gm->foodMenuHandlerUI;
    if (auto* menus = Menus())
        menuChanged_ = menus->onFoodMenuChanged.Subscribe(
            [this](Component*, const FoodMenuHandler::FoodMenuChanged& e) {
                HandleButtonStatus(e.type == foodMenu);
            });
}

void ChangeFoodMenuButton::Start() {
    if (foodMenu == FoodMenuTypes::Chinese || !button) return;
    button->onClick.AddListener([this] {
        if (auto* menus = Menus()) menus->SetFoodMenu(foodMenu);
    });
}

void ChangeFoodMenuButton::OnEnable() {
    if (foodMenu == FoodMenuTypes::Chinese) {
        if (auto* translations = TranslationHandler::Instance)
            comingSoonText = translations->GetText("galleryFoodMenuComingSoonText");
        SetLabel(buttonText, comingSoonText);
        return;
    }
    auto* menus = Menus();
    HandleButtonStatus(menus && menus->GetCurrentMenu() == foodMenu);
}

void ChangeFoodMenuButton::SetInteractable(bool on) {
    if (button) button->interactable = on;
}

void ChangeFoodMenuButton::MakeActiveButton() {
    SetLook(true);
}

void ChangeFoodMenuButton::MakeNotActiveButton() {
    SetLook(false);
}

// The current menu's button cannot be pressed and glows; the others bounce to invite a tap.
void ChangeFoodMenuButton::SetLook(bool current) {
    SetInteractable(!current);
    const FoodMenuHandlerUI* view = foodMenuHandlerUI;
    SetButtonText(view ? (current ? view->nowActiveText : view->activateText) : std::string());
    if (animator) {
        animator->SetBool(FoodMenuHandlerUI::COLOR_CHANGE_TAG_TRIGGER, current);
        animator->SetBool(FoodMenuHandlerUI::BOUNCING_TAG_TRIGGER, !current);
    }
}

void ChangeFoodMenuButton::SetButtonText(const std::string& text) {
    auto* menus = Menus();
    auto* gm = GameManager::Instance;
    std::int32_t needed = menus ? menus->GetFoodMenuLevel(foodMenu) : 0;
    std::int32_t level = gm && gm->playerHandler ? gm->playerHandler->level : 0;
    if (soonLabel) soonLabel->SetActive(level < needed);
    if (level >= needed) {
        if (buttonText) buttonText->text = text;
        return;
    }
    if (buttonText) buttonText->text = "Lv: " + std::to_string(needed);
    SetInteractable(false);
}

}  // namespace kb
