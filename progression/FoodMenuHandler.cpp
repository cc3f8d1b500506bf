/*
 * Holds the current menu and decides whether a change to another is allowed. Restoring a save, the
 * game-loaded event and the menu buttons all go through SetFoodMenu, which checks level and dishes
 * and then raises onFoodMenuChanged for the inventory's lists, the panels and the buttons.
 */
#include "progression/FoodMenuHandler.h"

#include "core/GameLoadState.h"
#include "core/GameManager.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"

namespace kb {

// These names are written to the save and read back by StringToEnum, so changing one makes
// existing saves fall back to Japanese.
const char* FoodMenuName(FoodMenuTypes type) {
    switch (type) {
        case FoodMenuTypes::Japanese:
            return "Japanese";
        case FoodMenuTypes::Korean:
            return "Korean";
        case FoodMenuTypes::Chinese:
            return "Chinese";
    }
    return "Japanese";
}

void FoodMenuHandler::Awake() {
    // Once the save is restored every listener hears the current menu, also without a save file.
    auto* gm = GameManager::Instance;
    if (gm && gm->saveHandler)
        gameLoaded_ = gm->saveHandler->onGameLoadedEvent.Subscribe(
            [this](Component*, const EmptyRecord&) { SetFoodMenu(currentType); });
}

void FoodMenuHandler::Start() {
    // The levels are filled in before the restore callback is registered, because SetFoodMenu
    // treats a menu missing from the map as having no level limit.
    InitializeFoodMenusLevel();
    // Restored after the food items: a menu is served only with an unlocked dish of its own.
    saved_ = SaveHandler::Keep(
        GameManager::Instance, SaveHandler::RestorePhase::Menu,
        [this](Save& save) { save.selectFoodMenu = FoodMenuName(currentType); },
        [this](const Save& save) { SetFoodMenu(StringToEnum(save.selectFoodMenu)); });
}

void FoodMenuHandler::SetFoodMenu(FoodMenuTypes type) {
    auto it = foodMenusLevel.find(type);
    auto* gm = GameManager::Instance;
    std::int32_t level = gm && gm->playerHandler ? gm->playerHandler->level : 0;
    if (it != foodMenusLevel.end() && level < it->second) return;
    // A refusal leaves currentType as it was and raises no event, so listeners keep showing the
    // previous menu.
    if (!HasDishes(type)) return;
    // Set before the event, so that a listener calling GetCurrentMenu sees the new menu. The event
    // is raised even when the type is unchanged, which the game-loaded handler relies on.
    currentType = type;
    onFoodMenuChanged.Raise(this, {type});
}

bool FoodMenuHandler::HasDishes(FoodMenuTypes type) const {
    auto* gm = GameManager::Instance;
    const Inventory* inventory = gm ? gm->inventory : nullptr;
    // Before the catalogue is in there is nothing to judge by.
    if (!inventory || !inventory->itemsList) return true;
    auto carbs = inventory->GetListOfItemsInCategoryOnMenu(BentoParts::Carbs, type);
    if (!carbs) return false;
    for (const auto& item : *carbs)
        if (item->isUnlocked) return true;
    return false;
}

std::int32_t FoodMenuHandler::GetFoodMenuLevel(FoodMenuTypes type) const {
    auto it = foodMenusLevel.find(type);
    return it == foodMenusLevel.end() ? 0 : it->second;
}

FoodMenuTypes FoodMenuHandler::StringToEnum(const std::string& text) {
    // The match is exact, including case: "Korean" gives Korean, while "korean" or an empty text
    // gives Japanese.
    for (FoodMenuTypes t : {FoodMenuTypes::Japanese, FoodMenuTypes::Korean, FoodMenuTypes::Chinese})
        if (text == FoodMenuName(t)) return t;
    return FoodMenuTypes::Japanese;
}

void FoodMenuHandler::InitializeFoodMenusLevel() {
    // Since emplace leaves an existing key untouched, a repeated call would keep any altered
    // levels without this.
    foodMenusLevel.clear();
    foodMenusLevel.emplace(FoodMenuTypes::Japanese, 0);
    foodMenusLevel.emplace(FoodMenuTypes::Korean, 20);
    foodMenusLevel.emplace(FoodMenuTypes::Chinese, 75);
}

void FoodMenuHandler::ReportState(Json& state) const {
    state["menu"] = FoodMenuName(currentType);
}

}  // namespace kb
