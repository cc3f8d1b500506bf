#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "persistence/SaveHandler.h"
#include "records/Enumerations.h"

namespace kb {

// The current cuisine menu and the player level each menu needs.
class FoodMenuHandler : public Component, public StateReporter {
public:
    struct FoodMenuChanged {
        FoodMenuTypes type = FoodMenuTypes::Japanese;
    };

    FoodMenuTypes currentType = FoodMenuTypes::Japanese;  // scene-set
    std::map<FoodMenuTypes, std::int32_t> foodMenusLevel;
    Event<FoodMenuChanged> onFoodMenuChanged;

    void Awake() override;
    void Start() override;

    // Refused (silently) while the player's level is below the menu's, and while the menu has no
    // unlocked carbs dish: every order holds a carb, so it could not be filled.
    void SetFoodMenu(FoodMenuTypes type);
    bool HasDishes(FoodMenuTypes type) const;
    FoodMenuTypes GetCurrentMenu() const { return currentType; }
    std::int32_t GetFoodMenuLevel(FoodMenuTypes type) const;
    static FoodMenuTypes StringToEnum(const std::string& text);
    void InitializeFoodMenusLevel();

    void ReportState(Json& state) const override;

private:
    Subscription gameLoaded_;
    SaveHandler::Entries saved_;  // the menu's entry
};

const char* FoodMenuName(FoodMenuTypes type);

}  // namespace kb
