#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace kb {

struct Sound;

// Plays sounds. A device without audio hardware plays nothing and fails nothing.
class AudioDevice {
public:
    using Voice = int;  // -1 when nothing plays
    virtual ~AudioDevice() = default;
    virtual Voice Play(const Sound& sound, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    Voice Play(const Sound&, float, bool) override { return -1; }
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice) const override { return false; }
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// What the game needs from the machine beyond the scene: sound, picture decoding, screen capture
// and outside links. The SDL backend implements it; NullPlatform serves the unit tests.
class Platform {
public:
    virtual ~Platform() = default;
    virtual AudioDevice& audio() = 0;
    virtual std::optional<DecodedImage> DecodeImage(const std::filesystem::path& path) = 0;
    // A picture's size read from its file's header, without decoding its pixels.
    virtual std::optional<ImageSize> ReadImageSize(const std::filesystem::path& path) = 0;
    virtual double SoundLength(const std::filesystem::path& path) = 0;
    // True while a content file is still on its way (the browser's page fetches most of the
    // content while the game runs): it is read once it has arrived, and its absence is not kept.
    virtual bool ContentArriving(const std::filesystem::path&) const { return false; }
    // Writes the frame that was just drawn as PNG.
    virtual bool CaptureScreen(const std::filesystem::path& png) = 0;
    // Draws the scene at the given size off screen and writes it as PNG.
    virtual bool CaptureOffscreen(const std::filesystem::path& png, int width, int height) = 0;
    virtual bool OpenUrl(const std::string& address) = 0;
    // Size of the screen in pixels (the window, or the canvas when headless).
    virtual Vec2 ScreenSize() const = 0;
    // The language the player's system is set to, as an ISO 639 code such as "es"; empty when
    // it is unknown, or for runs that must not depend on the machine.
    virtual std::string SystemLanguage() const { return {}; }
    // Hands a file to the player outside the game (a browser's download); false where there is
    // no such way, and the game keeps the file in its data folder instead.
    virtual bool OfferFile(const std::string& /*fileName*/, const std::string& /*contents*/) {
        return false;
    }
    // Lets the player choose a file of their own (a browser's file picker), whose contents the
    // platform writes to `into` before it tells the game; false where there is no such way.
    virtual bool ChooseFile(const std::filesystem::path& /*into*/) { return false; }
};

class NullPlatform : public Platform {
public:
    AudioDevice& audio() override { return audio_; }
    std::optional<DecodedImage> DecodeImage(const std::filesystem::path&) override { return {}; }
    std::optional<ImageSize> ReadImageSize(const std::filesystem::path&) override { return {}; }
    double SoundLength(const std::filesystem::path&) override { return 0; }
    bool CaptureScreen(const std::filesystem::path&) override { return false; }
    bool CaptureOffscreen(const std::filesystem::path&, int, int) override { return false; }
    bool OpenUrl(const std::string&) override { return false; }
    Vec2 ScreenSize() const override { return {720, 1280}; }

private:
    NullAudioDevice audio_;
};

}  // namespace kb
