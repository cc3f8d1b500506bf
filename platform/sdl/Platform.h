#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Platform.h"
#include "platform/sdl/WindowShape.h"

namespace kb {

class Engine;

namespace sdl {
class SdlInit;
class MixerDevice;
class Offscreen;
class Window;
}  // namespace sdl

// The game's machine services through SDL2: a window (or none, for headless runs that need no
// display), SDL_mixer audio with a silent fallback, PNG decoding and captures.
class SdlPlatform final : public Platform {
public:
    struct Options {
        bool window = true;
        bool audio = true;
    };

    SdlPlatform();
    // Throws std::runtime_error when SDL or the requested window cannot start; the window opens
    // in `shape`.
    explicit SdlPlatform(Options options, sdl::WindowShape shape = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The engine whose scenes captures draw; its input receives the window's events.
    void Attach(Engine& engine);
    // Null when headless.
    sdl::Window* window() const { return window_.get(); }

    AudioDevice& audio() override;
    std::optional<DecodedImage> DecodeImage(const std::filesystem::path& path) override;
    std::optional<ImageSize> ReadImageSize(const std::filesystem::path& path) override;
    // A window too decodes a picture's alpha mask at its first hit test: few pictures are ever
    // tested by their alpha, and the masks of every picture of the shop, decoded behind the
    // loading screen, took about 25 MB and the processor long after the shop had opened.
    double SoundLength(const std::filesystem::path& path) override;
    bool ContentArriving(const std::filesystem::path& path) const override;
    // Headless, this draws the scenes at canvas size like CaptureOffscreen.
    bool CaptureScreen(const std::filesystem::path& png) override;
    // Any size: drawn in tiles and written band by band, so memory stays near one band.
    bool CaptureOffscreen(const std::filesystem::path& png, int width, int height) override;
    // Only http and https addresses; headless runs log the address instead of opening it.
    bool OpenUrl(const std::string& address) override;
    Vec2 ScreenSize() const override;
    // Only with a window: headless runs do the same on every machine.
    std::string SystemLanguage() const override;
    // Only in a browser: the page's download and file picker (web/transfer.js).
    bool OfferFile(const std::string& fileName, const std::string& contents) override;
    bool ChooseFile(const std::filesystem::path& into) override;

private:
    // Declared in start-up order so everything closes before SDL itself.
    std::unique_ptr<sdl::SdlInit> init_;
    std::unique_ptr<sdl::MixerDevice> mixer_;
    NullAudioDevice silence_;
    std::unique_ptr<sdl::Window> window_;
    std::unique_ptr<sdl::Offscreen> offscreen_;
    Engine* engine_ = nullptr;
};

}  // namespace kb
