#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "records/ItemSOBuilder.h"

namespace kb {

class Button;

// One food item's button: adds the item to the bento while an order is prepared, and while the
// shop is closed starts the purchase or the rewarded video that unlocks a locked item. Child 1 is
// the lock overlay; child 2 of the overlay holds the price label.
class ItemButton : public Component {
public:
    enum class State : std::int32_t { STOPPED = 0, PREPARING = 1, DISABLED = 2 };

    std::string item;  // scene-set: asset name of the item's definition
    std::shared_ptr<ItemSOBuilder> itemSOBuilder;
    bool isUnlocked = false;
    bool isPriceLocked = false;
    bool isADsLocked = false;
    State currentState = State::STOPPED;  // scene-set
    Button* thisButton = nullptr;

    void Awake() override;
    void Start() override;

    void HandleClick();
    void HandleUnlockedItems();
    void HandleLockedItems();
    void PurchaseItem();
    void UpdateItem();
    void CheckLockedConditions();
    void CheckLockedStatus();
    void LockItem();
    void UnlockItem();
    void ChangePriceTag();
    void StateHandle();
    void ChangeCurrentState(State state);
    void DisableInteraction(bool value);
    void UpdateItemInteractable();

private:
    void Reread();
    bool BelowLevel() const;

    Subscription stateChanged_, inventoryLoaded_, itemUnlocked_, orderSuccess_, levelUp_,
        sceneChanged_, translated_, menuChanged_, purchased_, adRewarded_;
};

}  // namespace kb
