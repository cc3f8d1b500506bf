/*
 * Hands the key to the service in Awake, while RewardedAd asks for its first video in Start, by
 * which time the service has to be initialised.
 */
#include "rewards/AdsInitializer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "rewards/AdService.h"
#include "rewards/RewardedAd.h"

namespace kb {

void AdsInitializer::Awake() {
    adsKey = engine().settings().GetString("adsKey");
    service_ = node().GetComponent<AdService>();
    if (!service_) {
        Log::Warning("AdsInitializer on \"" + node().name() + "\" has no AdService beside it");
        return;
    }
    service_->Init(adsKey, {AdService::AdUnit::REWARDED_VIDEO});
}

void AdsInitializer::Start() {
    rewardedAd = node().GetComponent<RewardedAd>();
    // Without a service the subscription still stands, and its null check ignores the pause.
    paused_ = engine().onApplicationPause.Subscribe([this](Component*, const bool& paused) {
        if (service_) service_->OnApplicationPause(paused);
    });
}

}  // namespace kb
