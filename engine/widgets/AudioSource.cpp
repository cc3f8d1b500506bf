/*
 * Plays a node's sound through the platform's audio device. Play keeps the voice it starts, and
 * Update carries volume and mute changes to that voice, pausing itself while there is none.
 */
#include "engine/widgets/AudioSource.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace kb {

void AudioSource::Start() {
    if (playOnAwake) Play();
}

// The name is recorded before the lookup, so lastPlayed changes even when the sound is unknown.
AudioDevice::Voice AudioSource::Launch(const std::string& sound, float scale, bool looping) {
    lastPlayed_ = sound;
    const Sound* s = engine().assets().GetSound(sound);
    if (!s) {
        Log::Warning("Unknown sound \"" + sound + "\"");
        return -1;
    }
    return engine().platform().audio().Play(*s, EffectiveVolume() * scale, looping);
}

void AudioSource::Play() {
    Stop();
    if (clip.empty()) return;
    voice_ = Launch(clip, 1, loop);
    appliedVolume_ = EffectiveVolume();
    // Update may have paused itself while there was no voice.
    if (voice_ >= 0) ResumeUpdates();
}

void AudioSource::Stop() {
    // Out of a scene the device is not reached; only the voice number is dropped.
    if (voice_ >= 0 && node().scene()) engine().platform().audio().Stop(voice_);
    voice_ = -1;
}

// The voice is not kept, so Stop, isPlaying and later volume changes do not touch it.
void AudioSource::PlayOneShot(const std::string& sound, float volumeScale) {
    if (!sound.empty()) Launch(sound, volumeScale, false);
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && engine().platform().audio().IsPlaying(voice_);
}

void AudioSource::Update(float) {
    // Nothing playing (as always without a sound device): nothing to follow until Play.
    if (voice_ < 0) return PauseUpdates();
    // Volume and mute changes apply to what is already playing.
    if (appliedVolume_ != EffectiveVolume()) {
        appliedVolume_ = EffectiveVolume();
        engine().platform().audio().SetVolume(voice_, appliedVolume_);
    }
}

}  // namespace kb
