#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class CanvasGroup;
class FoodMenuHandler;

// Shows the item-button panels of the current menu and hides the others.
class FoodMenuHandlerUI : public Component {
public:
    static constexpr const char* BOUNCING_TAG_TRIGGER = "Bounce";
    static constexpr const char* COLOR_CHANGE_TAG_TRIGGER = "Color";

    FoodMenuHandler* menuHandler = nullptr;
    std::vector<CanvasGroup*> japaneseFoodButtons;  // scene-set
    std::vector<CanvasGroup*> koreanFoodButtons;
    std::vector<CanvasGroup*> chineseFoodButtons;
    std::string nowActiveText;  // translated captions of the menu buttons
    std::string activateText;

    void Start() override;
    void ShowMenu(int menu);

private:
    Subscription menuChanged_, translated_;
};

}  // namespace kb
