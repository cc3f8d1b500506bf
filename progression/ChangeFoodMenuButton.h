#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "records/Enumerations.h"

namespace kb {

class Animator;
class Button;
class FoodMenuHandlerUI;
class Node;
class Text;

// One button per menu in the food-menu panel: switches to its menu, shows whether it is the
// current one, and the level a locked menu needs.
class ChangeFoodMenuButton : public Component {
public:
    FoodMenuTypes foodMenu = FoodMenuTypes::Japanese;  // scene-set
    Button* button = nullptr;
    Text* buttonText = nullptr;
    Animator* animator = nullptr;
    FoodMenuHandlerUI* foodMenuHandlerUI = nullptr;
    std::string comingSoonText;  // the translated caption of a menu still to come
    Node* soonLabel = nullptr;   // scene-set, may be absent: shown while the level is too low

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void MakeActiveButton();
    void MakeNotActiveButton();
    void HandleButtonStatus(bool value) { value ? MakeActiveButton() : MakeNotActiveButton(); }
    void SetButtonText(const std::string& text);

private:
    void SetInteractable(bool on);
    void SetLook(bool current);
    Subscription menuChanged_;
};

}  // namespace kb
