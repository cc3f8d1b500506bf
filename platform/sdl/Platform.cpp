#include "platform/sdl/Platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's download of a file the game offers, and its file picker (web/transfer.js).
EM_JS(int, kb_offer_file, (const char* name, const char* contents), {
    if (!Module.kbOfferFile) return 0;
    return Module.kbOfferFile(UTF8ToString(name), UTF8ToString(contents)) ? 1 : 0;
});
EM_JS(int, kb_choose_file, (const char* into), {
    if (!Module.kbChooseFile) return 0;
    return Module.kbChooseFile(UTF8ToString(into)) ? 1 : 0;
});
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/sdl/ArrivingContent.h"
#include "platform/sdl/MixerDevice.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInit.h"
#include "platform/sdl/Window.h"

namespace kb {

namespace {

// Seconds of a WAV file read without an audio device; 0 when it cannot be read.
double WavLength(const std::filesystem::path& path) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &wav, &buffer, &length)) return 0;
    SDL_FreeWAV(buffer);
    double bytesPerSecond =
        static_cast<double>(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    return bytesPerSecond > 0 ? length / bytesPerSecond : 0;
}

bool IsWebAddress(const std::string& address) {
    std::string lower = address.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return (lower.starts_with("https://") && address.size() > 8) ||
           (lower.starts_with("http://") && address.size() > 7);
}

}  // namespace

SdlPlatform::SdlPlatform() : SdlPlatform(Options{}) {}

SdlPlatform::SdlPlatform(Options options, sdl::WindowShape shape) {
    init_ = std::make_unique<sdl::SdlInit>(options.window);
    std::string audioError;
    if (options.audio) mixer_ = sdl::MixerDevice::Open(audioError);
    // Headless runs are silent on purpose; a window without sound is worth a warning.
    if (!options.audio)
        Log::Info("Sound is off for this run");
    else if (!mixer_)
        Log::Warning("Sound is off: " + audioError);
    if (options.window) window_ = std::make_unique<sdl::Window>(shape);
}

SdlPlatform::~SdlPlatform() = default;

std::string SdlPlatform::SystemLanguage() const {
    if (!window_) return {};
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string language = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    return language;
}

// The page's script answers these (web/transfer.js); the game under Node has no page, and the
// desktop none of either.
bool SdlPlatform::OfferFile(const std::string& fileName, const std::string& contents) {
#ifdef __EMSCRIPTEN__
    return kb_offer_file(fileName.c_str(), contents.c_str()) != 0;
#else
    (void)fileName;
    (void)contents;
    return false;
#endif
}

bool SdlPlatform::ChooseFile(const std::filesystem::path& into) {
#ifdef __EMSCRIPTEN__
    return kb_choose_file(into.string().c_str()) != 0;
#else
    (void)into;
    return false;
#endif
}

void SdlPlatform::Attach(Engine& engine) {
    engine_ = &engine;
    if (!window_) return;
    window_->SetInput(&engine.input());
    window_->SetFocusHandler([&engine](bool focused) { engine.SetApplicationPaused(!focused); });
}

AudioDevice& SdlPlatform::audio() {
    if (mixer_) return *mixer_;
    return silence_;
}

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The first bytes of a file alone, with no stream's buffer: a scene asks for a few hundred
// sizes. False when the file is shorter.
template <std::size_t N>
bool ReadStart(const std::filesystem::path& path, std::array<unsigned char, N>& start) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bool read = fd >= 0 && ::read(fd, start.data(), N) == static_cast<ssize_t>(N);
    if (fd >= 0) ::close(fd);
    return read;
}

bool IsPng(const std::filesystem::path& path) {
    std::array<unsigned char, sizeof kPngSignature> start{};
    return ReadStart(path, start) &&
           std::equal(start.begin(), start.end(), std::begin(kPngSignature));
}

DecodedImage AlphaOf(int width, int height, const std::uint8_t* rgba, std::size_t pitch) {
    DecodedImage image{width, height, {}};
    image.alpha.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.alpha[static_cast<std::size_t>(y) * width + x] = rgba[y * pitch + x * 4 + 3];
    return image;
}

// A PNG through libpng, which the program links for its captures anyway: SDL_image and SDL
// would be opened for it otherwise, a headless run's only use of them.
std::optional<DecodedImage> DecodePng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    bool read = png_image_begin_read_from_file(&png, path.c_str()) != 0;
    if (read) {
        png.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(png));
        read = png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) != 0;
    }
    if (!read) {
        Log::Warning("Cannot read picture " + path.string() + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return AlphaOf(static_cast<int>(png.width), static_cast<int>(png.height), pixels.data(),
                   PNG_IMAGE_ROW_STRIDE(png));
}

}  // namespace

std::optional<DecodedImage> SdlPlatform::DecodeImage(const std::filesystem::path& path) {
    if (IsPng(path)) return DecodePng(path);
    sdl::SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        Log::Warning("Cannot read picture " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    SDL_LockSurface(rgba.get());
    // RGBA32 is byte order R, G, B, A on every machine.
    DecodedImage image = AlphaOf(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels),
                                 static_cast<std::size_t>(rgba->pitch));
    SDL_UnlockSurface(rgba.get());
    return image;
}

namespace {

// Enough of a file for the size of a PNG and of every form of WebP.
using ImageHeader = std::array<unsigned char, 30>;

// A PNG file starts with its signature and then the IHDR chunk: length, type, width, height,
// the numbers big-endian.
std::optional<ImageSize> PngSize(const ImageHeader& h) {
    auto number = [&](int at) {
        return static_cast<int>((std::uint32_t{h[at]} << 24) | (h[at + 1] << 16) |
                                (h[at + 2] << 8) | h[at + 3]);
    };
    if (!std::equal(std::begin(kPngSignature), std::end(kPngSignature), h.begin()) ||
        std::string_view(reinterpret_cast<const char*>(&h[12]), 4) != "IHDR" || number(16) <= 0 ||
        number(20) <= 0)
        return std::nullopt;
    return ImageSize{number(16), number(20)};
}

// A WebP file is a RIFF file whose first chunk, at 12, holds the picture: "VP8 " (lossy: 14-bit
// sizes after the frame's start code), "VP8L" (lossless: 14-bit sizes less one after its
// signature byte) or "VP8X" (extended, as pictures with alpha are: 24-bit sizes less one).
// The numbers are little-endian.
std::optional<ImageSize> WebpSize(const ImageHeader& h) {
    auto text = [&](int at) { return std::string_view(reinterpret_cast<const char*>(&h[at]), 4); };
    auto number = [&](int at, int bytes) {
        std::uint32_t n = 0;
        for (int i = bytes - 1; i >= 0; --i) n = (n << 8) | h[at + i];
        return n;
    };
    if (text(0) != "RIFF" || text(8) != "WEBP") return std::nullopt;
    if (text(12) == "VP8 " && h[23] == 0x9d && h[24] == 0x01 && h[25] == 0x2a)
        return ImageSize{static_cast<int>(number(26, 2) & 0x3fff),
                         static_cast<int>(number(28, 2) & 0x3fff)};
    if (text(12) == "VP8L" && h[20] == 0x2f) {
        std::uint32_t bits = number(21, 4);
        return ImageSize{static_cast<int>(bits & 0x3fff) + 1,
                         static_cast<int>((bits >> 14) & 0x3fff) + 1};
    }
    if (text(12) == "VP8X")
        return ImageSize{static_cast<int>(number(24, 3)) + 1, static_cast<int>(number(27, 3)) + 1};
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> SdlPlatform::ReadImageSize(const std::filesystem::path& path) {
    ImageHeader header{};
    bool read = ReadStart(path, header);
    std::optional<ImageSize> size = read ? PngSize(header) : std::nullopt;
    if (read && !size) size = WebpSize(header);
    if (!size || size->width <= 0 || size->height <= 0) {
        Log::Warning("Cannot read picture " + path.string() + ": not a PNG or WebP file");
        return std::nullopt;
    }
    return size;
}

bool SdlPlatform::ContentArriving(const std::filesystem::path& path) const {
    return sdl::ContentArriving(path);
}

double SdlPlatform::SoundLength(const std::filesystem::path& path) {
    if (mixer_) return mixer_->Length(path);
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".wav" ? WavLength(path) : 0;
}

bool SdlPlatform::CaptureScreen(const std::filesystem::path& png) {
    if (!engine_) {
        Log::Warning("Cannot capture the screen: no engine attached");
        return false;
    }
    if (window_) return window_->Capture(*engine_, png);
    return CaptureOffscreen(png, static_cast<int>(Scene::kCanvas.x),
                            static_cast<int>(Scene::kCanvas.y));
}

bool SdlPlatform::CaptureOffscreen(const std::filesystem::path& png, int width, int height) {
    if (!engine_) {
        Log::Warning("Cannot capture: no engine attached");
        return false;
    }
    if (width <= 0 || height <= 0) {
        Log::Warning("Cannot capture at " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    if (!offscreen_ || offscreen_->width() != width || offscreen_->height() != height)
        offscreen_ = std::make_unique<sdl::Offscreen>(width, height);
    bool saved = offscreen_->Capture(*engine_, png);
    // Pictures up to the canvas's size are kept for the next capture; a larger one's labels,
    // rasterised at its scale, would hold on to memory.
    if (static_cast<double>(width) * height > Scene::kCanvas.x * Scene::kCanvas.y)
        offscreen_.reset();
    return saved;
}

bool SdlPlatform::OpenUrl(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"" + address + "\": only http and https addresses");
        return false;
    }
    if (!window_) {
        Log::Info("Headless, not opening " + address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

Vec2 SdlPlatform::ScreenSize() const {
    return window_ ? window_->OutputSize() : Scene::kCanvas;
}

}  // namespace kb
