#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "ui/AnimatePattern.h"
#include "ui/ConfigurationWindow.h"
#include "ui/HideObjectList.h"
#include "ui/LoadScene.h"
#include "ui/LoadSceneAsync.h"
#include "ui/LoadingScreen.h"
#include "ui/MusicAudioSource.h"

namespace kb {

void RegisterUiComponents(ComponentRegistry& r) {
    r.Register<LoadSceneAsync>("LoadSceneAsync")
        .Field("mainCanvas", &LoadSceneAsync::mainCanvas)
        .Field("progressBar", &LoadSceneAsync::progressBar)
        .Field("sceneName", &LoadSceneAsync::sceneName);
    r.Register<LoadingScreen>("LoadingScreen");
    r.Register<MusicAudioSource>("MusicAudioSource");
    r.Register<ConfigurationWindow>("ConfigurationWindow")
        .Field("sfxSources", &ConfigurationWindow::sfxSources)
        .Field("voiceSource", &ConfigurationWindow::voiceSource)
        .Field("musicVolumeSlider", &ConfigurationWindow::musicVolumeSlider)
        .Field("sfxVolumeSlider", &ConfigurationWindow::sfxVolumeSlider)
        .Field("voicesVolumeSlider", &ConfigurationWindow::voicesVolumeSlider)
        .Field("configurationWindowTitleText", &ConfigurationWindow::configurationWindowTitleText)
        .Field("cWChangeLanguageText", &ConfigurationWindow::cWChangeLanguageText)
        .Field("cWMuteAudioText", &ConfigurationWindow::cWMuteAudioText)
        .Field("cWMusicVolumeText", &ConfigurationWindow::cWMusicVolumeText)
        .Field("cWSFXVolumeText", &ConfigurationWindow::cWSFXVolumeText)
        .Field("cWVoicesVolumeText", &ConfigurationWindow::cWVoicesVolumeText)
        .Field("privacyPolicyText", &ConfigurationWindow::privacyPolicyText)
        .Method("ChangeMuteStateButton", &ConfigurationWindow::ChangeMuteStateButton)
        .Method("UpdateSfxVolumes", &ConfigurationWindow::UpdateSfxVolumes)
        .Method("UpdateVoiceVolume", &ConfigurationWindow::UpdateVoiceVolume)
        .Method("UpdateMusicVolume", &ConfigurationWindow::UpdateMusicVolume);
    r.Register<LoadScene>("LoadScene").Method("LoadSceneWithName", &LoadScene::LoadSceneWithName);
    RegisterEnum<AnimatePattern::xDirection>({"Left", "Right"});
    RegisterEnum<AnimatePattern::yDirection>({"Up", "Down"});
    r.Register<AnimatePattern>("AnimatePattern")
        .Field("speed", &AnimatePattern::speed)
        .Field("scrollX", &AnimatePattern::scrollX)
        .Field("scrollY", &AnimatePattern::scrollY)
        .Field("horizontalDirection", &AnimatePattern::horizontalDirection)
        .Field("verticalDirection", &AnimatePattern::verticalDirection);
    r.Register<HideObjectList>("HideObjectList")
        .Field("list", &HideObjectList::list)
        .Method("HideObjects", &HideObjectList::HideObjects);
}

}  // namespace kb
