#pragma once

#include "engine/Component.h"

namespace kb {

class AudioSource;

// The background music: registers its player for the settings and applies the stored music
// volume and mute when it starts.
class MusicAudioSource : public Component {
public:
    static inline AudioSource* MusicSource = nullptr;

    ~MusicAudioSource() override;
    void Start() override;

private:
    AudioSource* source_ = nullptr;
};

}  // namespace kb
