#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class AdService;
class RewardedAd;

// Starts the rewarded-video service with the application key and forwards the application's
// pause and resume to it. The game manager's scene-set `AdsInitializer` reaches the videos
// through it.
class AdsInitializer : public Component {
public:
    std::string adsKey;  // the "adsKey" setting, read when created
    RewardedAd* rewardedAd = nullptr;

    // Initialises the service on the same object.
    void Awake() override;
    void Start() override;

    AdService* service() const { return service_; }

private:
    AdService* service_ = nullptr;
    Subscription paused_;
};

}  // namespace kb
