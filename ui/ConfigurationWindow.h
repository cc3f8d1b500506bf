#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class AudioSource;
class Image;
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
    Image* muteButtonImage = nullptr;  // scene-set: the mute button looks as the sound is
    std::string soundOnSprite;
    std::string mutedSprite;

    void Start() override;
    void OnEnable() override;

    void ChangeMuteStateButton() { ChangeSoundMuteState(!isGameMute); }
    void ChangeSoundMuteState(bool mute);
    void UpdateSfxVolumes();
    void UpdateVoiceVolume();
    void UpdateMusicVolume();

private:
    void UpdateTexts();
    // The mute button's caption and look follow the state: it offers what a tap will do.
    void ShowMuteState();
    Subscription translated_;
};

}  // namespace kb
