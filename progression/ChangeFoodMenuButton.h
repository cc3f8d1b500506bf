#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "progression/PurchaseRequest.h"
#include "records/Enumerations.h"
#include "records/ItemSOBuilder.h"

namespace kb {

class Animator;
class Button;
class FoodMenuHandlerUI;
class Text;

// One button per menu in the food-menu panel: switches to its menu, shows whether it is the
// current one, the level a locked menu needs, and offers the first dish of a menu that has none.
class ChangeFoodMenuButton : public Component, public StateReporter {
public:
    FoodMenuTypes foodMenu = FoodMenuTypes::Japanese;  // scene-set
    Button* button = nullptr;
    Text* buttonText = nullptr;
    Animator* animator = nullptr;
    FoodMenuHandlerUI* foodMenuHandlerUI = nullptr;
    std::string comingSoonText;  // the translated caption of a menu still to come
    Text* noteLabel = nullptr;   // scene-set, may be absent: why the menu cannot be chosen yet

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void MakeActiveButton();
    void MakeNotActiveButton();
    void HandleButtonStatus(bool value) { value ? MakeActiveButton() : MakeNotActiveButton(); }
    void SetButtonText(const std::string& text);

    void ReportState(Json& state) const override;

private:
    void Refresh();
    void Choose();
    void BuyFirstDish();
    void SetInteractable(bool on);
    void SetLook(bool current);
    void SetNote(const std::string& text);
    Subscription menuChanged_, itemUnlocked_, levelUp_;
    PurchaseRequest purchase_;
};

}  // namespace kb
