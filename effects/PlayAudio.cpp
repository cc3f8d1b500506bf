/*
 * Plays scene-set sources and remembers the last clip of each sort, so that ReportState can tell
 * what was played; an unset source is skipped and leaves the record unchanged.
 */
#include "effects/PlayAudio.h"

#include "engine/Log.h"
#include "engine/widgets/AudioSource.h"

namespace kb {

void PlayAudio::PlayVoiceSFX(const std::string& clip) {
    if (clip.empty() || !voiceSource) return;
    voiceSource->clip = clip;
    voiceSource->Play();
    lastVoice_ = clip;
}

void PlayAudio::PlayCashSFX() {
    Log::Info("Play cash sfx");
    PlayPreset(cashSource);
}

void PlayAudio::PlayPreset(AudioSource* source) {
    if (!source) return;
    source->Play();
    lastSound_ = source->clip;
}

void PlayAudio::ReportState(Json& state) const {
    // Null stands for nothing played yet.
    state["voice"] = lastVoice_.empty() ? Json() : Json(lastVoice_);
    state["sound"] = lastSound_.empty() ? Json() : Json(lastSound_);
}

}  // namespace kb
