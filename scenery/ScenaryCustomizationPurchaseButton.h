#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "records/SCSOBuilder.h"
#include "rewards/UnlockRequest.h"

namespace kb {

class Button;
class Text;

// One buy button of the purchase window, for the record the scene names: its child "Picture"
// shows the record's picture, "Buy" is the buy control and the label of "Buy/Title" the price
// tag ("SOLD", "ADs", "Level: " n or the price). Buying goes through the purchase confirmation,
// ad-locked records through the offer of a rewarded video.
class ScenaryCustomizationPurchaseButton : public Component {
public:
    static constexpr const char* kSoldTag = "SOLD";
    static constexpr const char* kAdsTag = "ADs";
    static constexpr const char* kLevelTag = "Level: ";

    std::string sCSOName;  // scene-set, as "sCSO": the record sold (a definition)
    std::shared_ptr<SCSOBuilder> sCSO;
    Button* purchaseButton = nullptr;
    Button* cardButton = nullptr;  // the card's own, may be absent: a tap anywhere on it buys too
    bool isUnlocked = false;
    Text* priceText = nullptr;

    // Finds the buy control and the tag, resolves the record and shows its picture.
    void Awake() override;
    // Joins the view's list of buy buttons.
    void Start() override;
    // Takes the record's state from its catalogue copy.
    void OnEnable() override;

    // Whether the buy control takes presses.
    bool GetPurchaseButtonStatus() const;
    Button* GetPurchaseButton() const { return purchaseButton; }
    // Marks the record unlocked or locked and refreshes the button.
    void Unlock(bool value);
    // The price tag, and no buying once unlocked.
    void Refresh();
    // A press on a locked record: the purchase confirmation, or the video offer when ad-locked.
    void OnClick();

private:
    bool BelowLevel() const;
    void CheckState();
    void Unlocked();

    bool bound_ = false;
    void SetBuyable(bool buyable);
    Subscription listUpdated_;
    UnlockRequest request_;
};

}  // namespace kb
