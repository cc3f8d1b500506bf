/*
 * Keeps the sound settings in three places at once: the preferences, the audio sources and the
 * window's own controls. Start puts the stored volumes on the sliders and follows the language,
 * while OnEnable applies the stored mute again and decides on the storage note. After that, each
 * volume method copies its slider's value to its sources and then to the preferences. Mute changes
 * go through ChangeSoundMuteState, which stores, applies and shows the new state in that order.
 */
#include "ui/ConfigurationWindow.h"

#include "engine/Engine.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "records/PreferenceKeys.h"
#include "ui/MusicAudioSource.h"

namespace kb {

void ConfigurationWindow::Start() {
    Preferences& prefs = engine().prefs();
    struct Stored {
        Slider* slider;
        const char* key;
    };
    // A volume that was never stored leaves its slider at the value the scene gave it, and a
    // slider absent from the scene is skipped.
    for (auto [slider, key] : {Stored{musicVolumeSlider, PreferenceKeys::musicVolume},
                               Stored{sfxVolumeSlider, PreferenceKeys::sfxVolume},
                               Stored{voicesVolumeSlider, PreferenceKeys::voicesVolume}})
        if (slider && prefs.HasKey(key)) slider->SetValue(prefs.GetFloat(key));
    // The window starts when first shown, usually after the language was announced.
    translated_ = FollowTranslations([this] { UpdateTexts(); });
}

void ConfigurationWindow::OnEnable() {
    Preferences& prefs = engine().prefs();
    // On the first run the key is created as 0, so the game starts with its sound on. Only a
    // stored 1 counts as muted.
    if (!prefs.HasKey(PreferenceKeys::isGameMute)) prefs.SetInt(PreferenceKeys::isGameMute, 0);
    ChangeSoundMuteState(prefs.GetInt(PreferenceKeys::isGameMute) == 1);
    ShowStorageNote();
}

void ConfigurationWindow::ShowStorageNote() {
    if (!storageNotKeptText) return;
    Preferences& prefs = engine().prefs();
    // The told mark is written in the same call that shows the note. The first showing after a
    // refusal gives true, and the next one finds the mark and hides the note again.
    bool tell = prefs.HasKey(PreferenceKeys::storageNotKept) &&
                !prefs.HasKey(PreferenceKeys::storageNotKeptTold);
    storageNotKeptText->node().SetActive(tell);
    if (tell) prefs.SetInt(PreferenceKeys::storageNotKeptTold, 1);
}

void ConfigurationWindow::ChangeSoundMuteState(bool mute) {
    Preferences& prefs = engine().prefs();
    prefs.SetInt(PreferenceKeys::isGameMute, mute ? 1 : 0);
    // The member is read back from the preference, so the sources and the button follow what is
    // stored rather than the argument.
    isGameMute = prefs.GetInt(PreferenceKeys::isGameMute) == 1;
    for (AudioSource* source : sfxSources)
        if (source) source->mute = isGameMute;
    if (voiceSource) voiceSource->mute = isGameMute;
    // The music player is not a field of this window: it registers itself in a static pointer,
    // which is null while no music player is there.
    if (MusicAudioSource::MusicSource) MusicAudioSource::MusicSource->mute = isGameMute;
    ShowMuteState();
}

void ConfigurationWindow::ShowMuteState() {
    if (isGameMute)
        SetLabel(cWMuteAudioText, Translate("cWUnmuteAudioText"));
    else
        SetLabels({{cWMuteAudioText, &GameText::cWMuteAudioText}});
    // An empty sprite name means the scene gave no look for this state, and the image then keeps
    // the one it has.
    const std::string& look = isGameMute ? mutedSprite : soundOnSprite;
    if (muteButtonImage && !look.empty()) muteButtonImage->sprite = look;
}

void ConfigurationWindow::UpdateSfxVolumes() {
    if (!sfxVolumeSlider) return;
    // The volume is stored even when the list of sources is empty. The voice and music methods
    // differ: without their source they return before storing anything.
    for (AudioSource* source : sfxSources)
        if (source) source->volume = sfxVolumeSlider->value();
    engine().prefs().SetFloat(PreferenceKeys::sfxVolume, sfxVolumeSlider->value());
}

void ConfigurationWindow::UpdateVoiceVolume() {
    if (!voiceSource || !voicesVolumeSlider) return;
    voiceSource->volume = voicesVolumeSlider->value();
    engine().prefs().SetFloat(PreferenceKeys::voicesVolume, voicesVolumeSlider->value());
}

void ConfigurationWindow::UpdateMusicVolume() {
    if (!MusicAudioSource::MusicSource || !musicVolumeSlider) return;
    MusicAudioSource::MusicSource->volume = musicVolumeSlider->value();
    engine().prefs().SetFloat(PreferenceKeys::musicVolume, musicVolumeSlider->value());
}

void ConfigurationWindow::UpdateTexts() {
    SetLabels({{configurationWindowTitleText, &GameText::configurationWindowTitleText},
               {cWChangeLanguageText, &GameText::cWChangeLanguageText},
               {cWMusicVolumeText, &GameText::cWMusicVolumeText},
               {cWSFXVolumeText, &GameText::cWSFXVolumeText},
               {cWVoicesVolumeText, &GameText::cWVoicesVolumeText},
               {privacyPolicyText, &GameText::privacyPolicyText}});
    SetLabel(storageNotKeptText, Translate("cWStorageNotKeptText"));
    SetLabel(exportProgressText, Translate("cWExportProgressText"));
    SetLabel(importProgressText, Translate("cWImportProgressText"));
    // The mute caption is left out of the list above because it depends on the mute state as well
    // as on the language.
    ShowMuteState();
}

}  // namespace kb
