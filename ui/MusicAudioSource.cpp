/*
 * Publishes the audio source on its own node through a static pointer, so that the settings window
 * can reach it, and gives it the stored volume and mute.
 */
#include "ui/MusicAudioSource.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/AudioSource.h"
#include "records/PreferenceKeys.h"

namespace kb {

MusicAudioSource::~MusicAudioSource() {
    // Clears the pointer only while it is still this component's own. If another music player has
    // registered since, its entry stays.
    if (MusicSource == source_) MusicSource = nullptr;
}

void MusicAudioSource::Start() {
    source_ = node().GetComponent<AudioSource>();
    MusicSource = source_;
    if (!source_) return;
    Preferences& prefs = engine().prefs();
    if (prefs.HasKey(PreferenceKeys::musicVolume))
        source_->volume = prefs.GetFloat(PreferenceKeys::musicVolume);
    if (prefs.HasKey(PreferenceKeys::isGameMute) && prefs.GetInt(PreferenceKeys::isGameMute) == 1)
        source_->mute = true;
}

}  // namespace kb
