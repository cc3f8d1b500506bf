#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"

namespace kb {

class Button;
class Node;
class RewardedAd;
class Text;

// The one offer to watch a rewarded video. A requester subscribes to onAdRewarded, asks, and
// leaves at the first answer, so one answer settles every request pending at that moment.
class WatchAdsScreen : public Component,
                       public SingleInstance<WatchAdsScreen>,
                       public StateReporter {
public:
    struct AdRewarded {
        bool rewarded = false;  // a video was watched to the end; false when the player declined
    };

    Node* showAdScreen = nullptr;  // scene-set
    Text* title = nullptr;
    Text* description = nullptr;
    Button* yesButton = nullptr;  // captions are their first children
    Button* noButton = nullptr;
    Event<AdRewarded> onAdRewarded;

    ~WatchAdsScreen() override { UnregisterInstance(this); }
    // Becomes the instance and the game manager's offer.
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void AskPurchase();
    // Asks as AskPurchase does, naming what the video earns ("50 coins", "Dango").
    void AskPurchaseOf(const std::string& reward);
    void EnableADsScreen(bool value);
    // The yes button: plays a video; the reward answers every request.
    void Purchase();
    // The no button: answers every request with no reward.
    void CancelPurchase();
    void UpdateText();

    void ReportState(Json& state) const override;

private:
    RewardedAd* Videos() const;

    std::string reward_;  // what the asked video earns; empty: the general offer
    Subscription translated_, rewardedNotice_;
};

}  // namespace kb
