#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Platform.h"

namespace kb {

class AudioSource : public Component {
public:
    std::string clip;  // sound asset name
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void Update(float dt) override;

    void Play();
    void Stop();
    void PlayOneShot(const std::string& sound, float volumeScale = 1);
    bool isPlaying() const;
    // The asset name of the last sound started here (for scripts following the audio).
    const std::string& lastPlayed() const { return lastPlayed_; }

private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    AudioDevice::Voice Launch(const std::string& sound, float scale, bool looping);

    AudioDevice::Voice voice_ = -1;
    float appliedVolume_ = -1;
    std::string lastPlayed_;
};

}  // namespace kb
