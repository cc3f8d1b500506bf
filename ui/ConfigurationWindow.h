#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class AudioSource;
class Slider;
class Text;

// The settings window: mute all sound, and the music, sound-effect and voice volumes, stored as
// preferences; its captions follow the language.
class ConfigurationWindow : public Component {
public:
    bool isGameMute = false;
    std::vector<AudioSource*> sfxSources;  // scene-set
    AudioSource* voiceSource = nullptr;
    Slider* musicVolumeSlider = nullptr;
    Slider* sfxVolumeSlider = nullptr;
    Slider* voicesVolumeSlider = nullptr;
    Text* configurationWindowTitleText = nullptr;
    Text* cWChangeLanguageText = nullptr;
    Text* cWMuteAudioText = nullptr;
    Text* cWMusicVolumeText = nullptr;
    Text* cWSFXVolumeText = nullptr;
    Text* cWVoicesVolumeText = nullptr;
    Text* privacyPolicyText = nullptr;

    void Start() override;
    void OnEnable() override;

    void ChangeMuteStateButton() { ChangeSoundMuteState(!isGameMute); }
    void ChangeSoundMuteState(bool mute);
    void UpdateSfxVolumes();
    void UpdateVoiceVolume();
    void UpdateMusicVolume();

private:
    void UpdateTexts();
    Subscription translated_;
};

}  // namespace kb
