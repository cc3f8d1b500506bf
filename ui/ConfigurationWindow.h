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
// preferences; its captions follow the language. In a browser that refused to keep the game's
// storage it says so, the first time it is shown after the refusal.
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
    // Scene-set: says once that the browser may clear the game's storage, when it refused to
    // keep it (the browser build only learns this).
    Text* storageNotKeptText = nullptr;
    Text* exportProgressText = nullptr;  // scene-set: the captions of the progress transfer
    Text* importProgressText = nullptr;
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
    void ShowStorageNote();
    Subscription translated_;
};

}  // namespace kb
