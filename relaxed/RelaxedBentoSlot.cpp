/*
 * Links a slot's button to the handler: a click hands over the slot's bento and id, then makes its
 * item pictures tappable until the done call locks them.
 */
#include "relaxed/RelaxedBentoSlot.h"

#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "relaxed/RelaxedBentoHandler.h"
#include "relaxed/RelaxedBentoObject.h"

namespace kb {

void RelaxedBentoSlot::Awake() {
    // Found when created, so that the collection can be loaded before the slot first shows.
    if (node().childCount() > 1) bentoObject = node().child(1)->GetComponent<RelaxedBentoObject>();
    thisButton = node().GetComponent<Button>();
}

void RelaxedBentoSlot::Start() {
    if (thisButton) thisButton->onClick.AddListener([this] { HandleClick(); });
}

void RelaxedBentoSlot::HandleClick() {
    if (auto* handler = RelaxedBentoHandler::Instance) handler->MakeBento(bentoObject, slotID);
    // Reaches just the pictures present now; one added later keeps the state it was created with.
    ChangeItemsInFoodSlotsButtonState(true);
}

void RelaxedBentoSlot::HandleDoneBento() {
    ChangeItemsInFoodSlotsButtonState(false);
}

void RelaxedBentoSlot::ChangeItemsInFoodSlotsButtonState(bool value) {
    // Null when the slot has no second child or that child carries no RelaxedBentoObject.
    if (!bentoObject) return;
    for (Node* item : bentoObject->GetItemsInParts())
        if (auto* button = item->GetComponent<Button>()) button->interactable = value;
}

}  // namespace kb
