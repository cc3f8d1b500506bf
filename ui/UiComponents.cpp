/*
 * Tells the component registry which UI components exist, and which of their fields and methods
 * can be reached by name. Each entry pairs a string with a C++ member, so renaming the member
 * alone leaves the registered name as it was. State that a component works out for itself is not
 * registered.
 */
#include "ui/UiComponents.h"

#include "effects/Toast.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "ui/CloseTopWindow.h"
#include "ui/ConfigurationWindow.h"
#include "ui/LoadScene.h"
#include "ui/LoadSceneAsync.h"
#include "ui/LoadingScreen.h"
#include "ui/MusicAudioSource.h"
#include "ui/ProgressTransferHandler.h"

namespace kb {

void RegisterUiComponents(ComponentRegistry& r) {
    // The progress value is left out because the loading routine computes it.
    r.Register<LoadSceneAsync>("LoadSceneAsync")
        .Field("mainCanvas", &LoadSceneAsync::mainCanvas)
        .Field("progressBar", &LoadSceneAsync::progressBar)
        .Field("sceneName", &LoadSceneAsync::sceneName);
    // The start fill should equal the 0.9 at which LoadSceneAsync stops its bar. A lower value
    // would make the progress seem to jump back when the cover takes over.
    r.Register<LoadingScreen>("LoadingScreen")
        .Field("progressBar", &LoadingScreen::progressBar)
        .Field("startFill", &LoadingScreen::startFill);
    // There are no fields here because the component finds its audio source on its own node.
    r.Register<MusicAudioSource>("MusicAudioSource");
    // The order of the back buttons carries meaning: those of inner panels come before the button
    // of the window that holds them.
    r.Register<CloseTopWindow>("CloseTopWindow")
        .Field("backButtons", &CloseTopWindow::backButtons)
        .Field("blockers", &CloseTopWindow::blockers);
    // The mute flag is not a field because OnEnable sets it from the preferences each time. The
    // four methods take no arguments: the toggle flips the current flag, and each volume method
    // reads its own slider. ChangeSoundMuteState, which needs a value, is reached through the
    // toggle.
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
        .Field("storageNotKeptText", &ConfigurationWindow::storageNotKeptText)
        .Field("exportProgressText", &ConfigurationWindow::exportProgressText)
        .Field("importProgressText", &ConfigurationWindow::importProgressText)
        .Field("muteButtonImage", &ConfigurationWindow::muteButtonImage)
        .Field("soundOnSprite", &ConfigurationWindow::soundOnSprite)
        .Field("mutedSprite", &ConfigurationWindow::mutedSprite)
        .Method("ChangeMuteStateButton", &ConfigurationWindow::ChangeMuteStateButton)
        .Method("UpdateSfxVolumes", &ConfigurationWindow::UpdateSfxVolumes)
        .Method("UpdateVoiceVolume", &ConfigurationWindow::UpdateVoiceVolume)
        .Method("UpdateMusicVolume", &ConfigurationWindow::UpdateMusicVolume);
    // ImportFile is not registered under a name; ImportProgress calls it directly when the
    // platform does not ask the player for a file.
    r.Register<ProgressTransferHandler>("ProgressTransferHandler")
        .Field("toast", &ProgressTransferHandler::toast)
        .Field("shopToast", &ProgressTransferHandler::shopToast)
        .Method("ExportProgress", &ProgressTransferHandler::ExportProgress)
        .Method("ImportProgress", &ProgressTransferHandler::ImportProgress);
    // Unlike the other methods registered here, this one takes an argument, the name of the scene
    // to change to.
    r.Register<LoadScene>("LoadScene").Method("LoadSceneWithName", &LoadScene::LoadSceneWithName);
}

}  // namespace kb
