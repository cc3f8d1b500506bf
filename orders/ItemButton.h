#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "records/ItemSOBuilder.h"
#include "rewards/UnlockRequest.h"

namespace kb {

class Button;
class GameManager;
class Toast;

// One food item's button: adds the item to the bento while an order is prepared, and while the
// shop is closed starts the purchase or the rewarded video that unlocks a locked item. Its child
// "Lock" is the lock overlay, whose child "Price" holds the price label.
class ItemButton : public Component {
public:
    enum class State : std::int32_t { STOPPED = 0, PREPARING = 1, DISABLED = 2 };
    static constexpr const char* kLockName = "Lock";
    static constexpr const char* kPriceName = "Price";

    std::string item;  // scene-set: asset name of the item's definition
    std::shared_ptr<ItemSOBuilder> itemSOBuilder;
    bool isUnlocked = false;
    bool isPriceLocked = false;
    bool isADsLocked = false;
    State currentState = State::STOPPED;  // scene-set
    Button* thisButton = nullptr;
    Toast* toast = nullptr;  // scene-set: where the level a locked food needs is told

    // An unlocked item tapped in the relaxed window: the bento being made there takes it.
    struct ChosenInChill {
        std::shared_ptr<ItemSOBuilder> item;
    };
    Event<ChosenInChill> onChosenInChill;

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
    void FollowTheDay(GameManager& gm);
    void FollowTheItem(GameManager& gm);
    void Reread();
    bool BelowLevel() const;
    void ShowLevelHint();
    // The lock overlay and its price tag: found again only after the button's or the overlay's
    // children changed, as every change of the day asks each button for them.
    struct LockParts {
        Node* overlay = nullptr;
        Node* price = nullptr;
    };
    const LockParts& Lock();

    Subscription stateChanged_, inventoryLoaded_, itemUnlocked_, orderSuccess_, orderFailed_,
        levelUp_, sceneChanged_, translated_, menuChanged_;
    UnlockRequest purchase_, video_;  // a food may ask for coins and a video at once
    LockParts lock_;
    // Where lock_ was found: the button's node (a copy of the button finds its own), and the
    // childrenVersion() of the button's node and of the overlay.
    const Node* lockOwner_ = nullptr;
    std::uint64_t lockVersion_ = 0, overlayVersion_ = 0;
};

}  // namespace kb
