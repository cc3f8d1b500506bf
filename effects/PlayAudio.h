#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"

namespace kb {

class AudioSource;

// The one place the game's short sounds go through: voice lines, clicks, the till and the
// window sounds, each on its own player.
class PlayAudio : public Component, public SingleInstance<PlayAudio>, public StateReporter {
public:
    AudioSource* voiceSource = nullptr;  // scene-set
    AudioSource* buttonSource = nullptr;
    AudioSource* cashSource = nullptr;
    AudioSource* closeWindowSource = nullptr;
    AudioSource* openWindowSource = nullptr;

    ~PlayAudio() override { UnregisterInstance(this); }
    void Awake() override { RegisterInstance(this); }

    // Cuts off a line still playing; an empty clip leaves it alone.
    void PlayVoiceSFX(const std::string& clip);
    void PlayButtonSFX() { PlayPreset(buttonSource); }
    void PlayCashSFX();
    void PlayOpenWindow() { PlayPreset(openWindowSource); }
    void PlayCloseWindow() { PlayPreset(closeWindowSource); }

    // Asset names of the last voice line and the last other sound played.
    const std::string& lastVoice() const { return lastVoice_; }
    const std::string& lastSound() const { return lastSound_; }
    void ReportState(Json& state) const override;

private:
    void PlayPreset(AudioSource* source);

    std::string lastVoice_;
    std::string lastSound_;
};

}  // namespace kb
