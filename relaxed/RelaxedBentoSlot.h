#pragma once

#include "engine/Component.h"

namespace kb {

class Button;
class RelaxedBentoObject;

// One slot button of the relaxed window: opens its bento for editing; the bento stands on the
// slot's second child.
class RelaxedBentoSlot : public Component {
public:
    int slotID = 0;  // scene-set, unique among the slots: the id in the collection file
    RelaxedBentoObject* bentoObject = nullptr;
    Button* thisButton = nullptr;

    void Awake() override;
    void Start() override;

    void HandleClick();
    void HandleDoneBento();
    // Lets the item pictures of the slot's bento take taps, or not.
    void ChangeItemsInFoodSlotsButtonState(bool value);

    int SlotID() const { return slotID; }
    RelaxedBentoObject* BentoObject() const { return bentoObject; }
};

}  // namespace kb
