/*
 * Links the service's notices to the music and to the next load. A break stops the clip when it
 * opens and starts it again when it closes, while a reward or a failed show asks for another
 * video.
 */
#include "rewards/RewardedAd.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/AudioSource.h"
#include "rewards/AdService.h"

namespace kb {

using Ads = AdService;

void RewardedAd::Start() {
    service_ = node().GetComponent<AdService>();
    if (!service_) return;
    opened_ = service_->onAdOpened.Subscribe(
        [this](Component*, const Ads::AdInfo&) { MusicClipHandle(false); });
    closed_ = service_->onAdClosed.Subscribe(
        [this](Component*, const Ads::AdInfo&) { MusicClipHandle(true); });
    rewarded_ =
        service_->onAdRewarded.Subscribe([this](Component*, const Ads::Rewarded&) { LoadAd(); });
    showFailed_ = service_->onAdShowFailed.Subscribe(
        [this](Component*, const Ads::ShowFailed&) { LoadAd(); });
    // A failed load is only logged. Loading again from here would fail again in load-fails mode
    // and call itself without end.
    loadFailed_ = service_->onAdLoadFailed.Subscribe([this](Component*, const Ads::AdError& e) {
        RewardedVideoOnAdLoadFailedEvent(e.ToString());
    });
    // Comes after the subscriptions because the service can raise onAdLoadFailed during this very
    // call.
    LoadAd();
}

void RewardedAd::LoadAd() {
    if (service_) service_->LoadRewardedVideo();
}

void RewardedAd::ShowAd() {
    if (service_) service_->ShowRewardedVideo();
}

void RewardedAd::MusicClipHandle(bool value) {
    if (!musicClip) return;
    if (value)
        musicClip->Play();
    else
        musicClip->Stop();
}

void RewardedAd::RewardedVideoOnAdLoadFailedEvent(const std::string& error) {
    Log::Warning("Rewarded video failed to load: " + error);
}

}  // namespace kb
