/*
 * Checks how sound settings and the storage notice travel between the configuration window, the
 * stored preferences and the audio sources. The fixture wires a window that starts hidden to a
 * music source, an effect, a voice and one slider; Make builds the scene, and the tests then show
 * the window, move the slider or toggle mute and read the sources and the preferences. The last
 * two tests build worlds of their own.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "support/TestWorld.h"
#include "ui/ConfigurationWindow.h"
#include "ui/MusicAudioSource.h"

namespace kb {
namespace {

struct SettingsFixture : ::testing::Test {
    // The references below are made from this world, so it has to stay the first member.
    test::TestWorld w;
    AudioSource& music = w.root().CreateChild("music").AddComponent<AudioSource>();
    AudioSource& click = w.root().CreateChild("click").AddComponent<AudioSource>();
    AudioSource& voice = w.root().CreateChild("voice").AddComponent<AudioSource>();
    Node& windowNode = w.root().CreateChild("settings");
    ConfigurationWindow* window = nullptr;
    Slider* musicSlider = nullptr;

    void Make() {
        music.node().AddComponent<MusicAudioSource>();
        // Hidden before the scene is built, so that the first showing, which writes the mute
        // setting, happens in the test and not in Make.
        windowNode.SetActive(false);
        window = &windowNode.AddComponent<ConfigurationWindow>();
        window->sfxSources = {&click};
        window->voiceSource = &voice;
        musicSlider = &windowNode.CreateChild("slider").AddComponent<Slider>();
        window->musicVolumeSlider = musicSlider;
        musicSlider->onValueChanged.AddListener([this](float) { window->UpdateMusicVolume(); });
        w.scene().Build();
        w.Frames(1);
    }
    Preferences& prefs() { return w.engine().prefs(); }
};

TEST_F(SettingsFixture, ShowingTheWindowFirstStoresNotMutedAndMuteToggles) {
    Make();
    EXPECT_FALSE(prefs().HasKey("isGameMute"));
    windowNode.SetActive(true);
    w.Frames(1);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("isGameMute", -1), 0);
    EXPECT_FALSE(prefs().HasKey("musicVolume")) << "volumes stay as authored until a slider moves";
    window->ChangeMuteStateButton();
    EXPECT_TRUE(click.mute && voice.mute && music.mute);
    window->ChangeMuteStateButton();
    EXPECT_FALSE(click.mute || voice.mute || music.mute);
    EXPECT_EQ(prefs().GetInt("isGameMute"), 0);
}

TEST_F(SettingsFixture, SlidersSetAndStoreTheirVolumes) {
    Make();
    windowNode.SetActive(true);
    w.Frames(1);
    musicSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(music.volume, 0.25f);
    EXPECT_FLOAT_EQ(prefs().GetFloat("musicVolume"), 0.25f);
}

TEST_F(SettingsFixture, StoredMusicSettingsApplyAtStart) {
    // Stored before Make, because the music source takes its volume and mute when the scene
    // starts.
    prefs().SetFloat("musicVolume", 0.4f);
    prefs().SetInt("isGameMute", 1);
    Make();
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    EXPECT_TRUE(music.mute) << "the music starts muted at once";
    EXPECT_FALSE(click.mute) << "effects are muted again when the window is next shown";
}

// A browser that refuses to keep the game's storage is told of once, at the next showing.
TEST(Settings, StorageTheBrowserMayClearIsSaidOnce) {
    struct Case {
        bool notKept;
        bool toldBefore;
        bool shown;
    };
    for (auto [notKept, toldBefore, shown] :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        test::TestWorld world;
        Node& node = world.root().CreateChild("settings");
        node.SetActive(false);
        auto& settings = node.AddComponent<ConfigurationWindow>();
        Text& note = node.CreateChild("note").AddComponent<Text>();
        settings.storageNotKeptText = &note;
        Preferences& stored = world.engine().prefs();
        if (notKept) stored.SetInt("storageNotKept", 1);
        if (toldBefore) stored.SetInt("storageNotKeptTold", 1);
        world.scene().Build();
        node.SetActive(true);
        world.Frames(1);
        EXPECT_EQ(note.node().activeSelf(), shown) << notKept << toldBefore;
        // Present in both cases with notKept: the showing writes it in the second, the test itself
        // in the third.
        EXPECT_EQ(stored.HasKey("storageNotKeptTold"), notKept);
        node.SetActive(false);
        node.SetActive(true);
        world.Frames(1);
        EXPECT_FALSE(note.node().activeSelf()) << "said once only";
    }
}

// A volume or mute change reaches the sound playing, also one played again after a stop, and
// nothing is set while nothing plays.
TEST(Settings, VolumeChangesReachTheSoundPlaying) {
    test::TempDir assets;
    assets.WriteFile("Sounds/beep.wav", "");
    test::TestWorld w(assets.path());
    AudioSource& source = w.root().CreateChild("source").AddComponent<AudioSource>();
    source.clip = "beep";
    w.scene().Build();
    auto& volumes = w.platform().audio().volumes;
    w.Frames(2);
    source.volume = 0.5f;
    w.Frames(2);
    EXPECT_TRUE(volumes.empty()) << "nothing plays yet";
    source.Play();
    w.Frames(1);
    source.volume = 0.25f;
    w.Frames(1);
    // One entry only: the 0.5 set before Play left none, neither when it was set nor when the
    // sound began.
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes.back().second, 0.25f);
    source.Stop();
    source.volume = 0.75f;
    w.Frames(3);
    EXPECT_EQ(volumes.size(), 1u) << "nothing plays after the stop";
    source.Play();
    // A replay gets a new voice, expected to be numbered one above the last. The 0.75 set while
    // stopped is not sent as a change, so the next entry is the mute, which arrives as volume 0.
    const auto voice = volumes.back().first + 1;
    w.Frames(2);
    source.mute = true;
    w.Frames(1);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes.back().first, voice) << "the new voice";
    EXPECT_FLOAT_EQ(volumes.back().second, 0.0f);
}

}  // namespace
}  // namespace kb
