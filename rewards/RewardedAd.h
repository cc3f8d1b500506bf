#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class AdService;
class AudioSource;

// Loads and shows the rewarded videos, keeping one loaded, and stops the music while one plays.
// Availability and clicks change nothing in the game, so it does not listen to them.
class RewardedAd : public Component {
public:
    AudioSource* musicClip = nullptr;  // scene-set, may be absent

    // Subscribes to the service's notices and loads the first video.
    void Start() override;

    void LoadAd();
    void ShowAd();
    void MusicClipHandle(bool value);

    // The service on the same object.
    AdService* service() const { return service_; }

    // Writes the service's error text to the log.
    void RewardedVideoOnAdLoadFailedEvent(const std::string& error);

private:
    AdService* service_ = nullptr;
    Subscription opened_, closed_, rewarded_, showFailed_, loadFailed_;
};

}  // namespace kb
