/*
 * Keeps one menu button in step with the game and turns a press into a menu switch or a purchase.
 * Awake subscribes to menu changes, item unlocks and level-ups; these events and OnEnable lead
 * through HandleButtonStatus to SetLook, which works the whole look out again from current state.
 * A press goes through Choose, which either asks FoodMenuHandler to switch or has BuyFirstDish put
 * up a purchase. The button does not redraw itself after a press: the events raised by the
 * inventory and the menu handler do that.
 */
#include "progression/ChangeFoodMenuButton.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/FoodMenuHandlerUI.h"
#include "progression/Inventory.h"
#include "progression/ItemDisplayName.h"
#include "progression/PlayerHandler.h"

namespace kb {

namespace {
FoodMenuHandler* Menus() {
    auto* gm = GameManager::Instance;
    return gm ? gm->foodMenuHandler : nullptr;
}

std::int32_t PlayerLevel() {
    auto* gm = GameManager::Instance;
    // Without a player the level counts as 0, so a menu that needs any level above 0 shows as
    // locked.
    return gm && gm->playerHandler ? gm->playerHandler->level : 0;
}

// The cheapest carbs dish of a menu that money alone buys at the player's level: the one a menu
// without dishes offers, so that its orders can be filled.
ItemRef FirstDish(FoodMenuTypes menu) {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->inventory) return nullptr;
    auto carbs = gm->inventory->GetListOfItemsInCategoryOnMenu(BentoParts::Carbs, menu);
    if (!carbs) return nullptr;
    ItemRef best;
    for (const auto& item : *carbs) {
        // A dish must carry the price lock and neither the ads nor the rate-us lock; a level lock
        // is accepted once reached. At level 12 a priced dish with levelToUnlock 10 qualifies and
        // one with 15 does not.
        bool buyable = item->isPriceLocked && !item->isADsLocked && !item->isRateUsLocked &&
                       (!item->isLevelLocked || item->levelToUnlock <= PlayerLevel());
        // The strict comparison keeps the earlier dish in catalogue order when two cost the same.
        if (buyable && (!best || item->buyPrice < best->buyPrice)) best = item;
    }
    return best;
}
}  // namespace

void ChangeFoodMenuButton::Awake() {
    button = node().GetComponent<Button>();
    if (node().childCount() > 0) buttonText = node().child(0)->GetComponent<Text>();
    animator = node().GetComponent<Animator>();
    auto* gm = GameManager::Instance;
    if (gm) foodMenuHandlerUI = gm->foodMenuHandlerUI;
    if (auto* menus = Menus())
        menuChanged_ = menus->onFoodMenuChanged.Subscribe(
            [this](Component*, const FoodMenuHandler::FoodMenuChanged& e) {
                // Goes straight to HandleButtonStatus, without Refresh's check for an active node,
                // so a hidden button is updated too.
                HandleButtonStatus(e.type == foodMenu);
            });
    if (gm && gm->inventory)
        itemUnlocked_ = gm->inventory->onInventoryItemUnlocked.Subscribe(
            [this](Component*, const Inventory::InventoryItemUnlocked&) { Refresh(); });
    if (gm && gm->playerHandler)
        levelUp_ = gm->playerHandler->onLevelUp.Subscribe(
            [this](Component*, const EmptyRecord&) { Refresh(); });
}

void ChangeFoodMenuButton::Start() {
    // The Chinese button gets no click listener at all, besides being drawn disabled in SetLook.
    if (foodMenu == FoodMenuTypes::Chinese || !button) return;
    button->onClick.AddListener([this] { Choose(); });
}

void ChangeFoodMenuButton::OnEnable() {
    Refresh();
}

void ChangeFoodMenuButton::Refresh() {
    // Unlocks and level-ups arriving while the button is hidden are skipped here; OnEnable catches
    // up when it is shown again.
    if (!node().activeInHierarchy()) return;
    auto* menus = Menus();
    HandleButtonStatus(menus && menus->GetCurrentMenu() == foodMenu);
}

void ChangeFoodMenuButton::Choose() {
    auto* menus = Menus();
    if (!menus) return;
    // HasDishes also answers true before the catalogue is loaded. SetFoodMenu checks the level
    // itself, so a press below it changes nothing.
    if (menus->HasDishes(foodMenu)) return menus->SetFoodMenu(foodMenu);
    BuyFirstDish();
}

// A menu is served only once it has a dish of its own: the button sells the first one, and the
// menu is chosen as soon as it is bought.
void ChangeFoodMenuButton::BuyFirstDish() {
    auto* gm = GameManager::Instance;
    ItemRef dish = FirstDish(foodMenu);
    // The dish is offered only while the game is in the STOPPED state; in any other state the
    // press does nothing.
    if (!dish || !gm || gm->currentState != GameManager::GameState::STOPPED) return;
    purchase_.Ask({dish->buyPrice, ItemDisplayName(*dish), dish->itemSprite}, [this, dish] {
        auto* game = GameManager::Instance;
        if (!game || !game->inventory) return;
        // The purchase must come before the switch: it unlocks the dish, and SetFoodMenu refuses a
        // menu that has no unlocked carbs dish.
        game->inventory->PurchaseItem(dish.get());
        if (auto* menus = Menus()) menus->SetFoodMenu(foodMenu);
    });
}

void ChangeFoodMenuButton::ReportState(Json& state) const {
    // A hidden note is reported as null, even if its label still holds text.
    bool noted = noteLabel && noteLabel->node().activeSelf();
    state["menuButtons"][FoodMenuName(foodMenu)] = {
        {"label", buttonText ? Json(buttonText->text) : Json()},
        {"interactable", button && button->interactable},
        {"note", noted ? Json(noteLabel->text) : Json()}};
}

void ChangeFoodMenuButton::SetInteractable(bool on) {
    if (button) button->interactable = on;
}

void ChangeFoodMenuButton::SetNote(const std::string& text) {
    if (!noteLabel) return;
    noteLabel->text = text;
    noteLabel->node().SetActive(!text.empty());
}

void ChangeFoodMenuButton::MakeActiveButton() {
    SetLook(true);
}

void ChangeFoodMenuButton::MakeNotActiveButton() {
    SetLook(false);
}

// The current menu's button cannot be pressed and glows; the others bounce to invite a tap. The
// menu still to come keeps saying so, whatever menu is chosen.
void ChangeFoodMenuButton::SetLook(bool current) {
    // The note is cleared first because SetButtonText writes one only for a menu without dishes;
    // otherwise an old note would outlast the first purchase.
    SetNote({});
    if (foodMenu == FoodMenuTypes::Chinese) {
        if (auto* translations = TranslationHandler::Instance)
            comingSoonText = translations->GetText("galleryFoodMenuComingSoonText");
        SetLabel(buttonText, comingSoonText);
        SetInteractable(false);
        return;
    }
    // This is a default that SetButtonText may override for a locked menu or one without dishes,
    // so it has to run before that call.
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
    std::int32_t needed = menus ? menus->GetFoodMenuLevel(foodMenu) : 0;
    // A locked menu shows its level in place of the caption. Korean needs 20: at level 19 the
    // button reads "Lv: 20" and is disabled, at level 20 the code goes on to the dishes.
    if (PlayerLevel() < needed) {
        SetLabel(buttonText, "Lv: " + std::to_string(needed));
        SetInteractable(false);
        return;
    }
    // With a dish unlocked, the caption is used as given and the interactable state set by SetLook
    // stands.
    if (!menus || menus->HasDishes(foodMenu)) return SetLabel(buttonText, text);
    SetNote(Translate("foodMenuNeedsDishText"));
    ItemRef dish = FirstDish(foodMenu);
    SetLabel(buttonText, dish ? Translate("foodMenuBuyDishText", {ItemDisplayName(*dish)})
                              : Translate("foodMenuNoDishText"));
    // This replaces SetLook's choice, so even the current menu's button can be pressed when it has
    // no dish yet but one can be bought.
    SetInteractable(dish != nullptr);
}

}  // namespace kb
