#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/RasterTarget.h"
#include "support/TestWorld.h"

namespace kb::test {

using Rgba = std::array<int, 4>;

// A captured picture read back from its PNG.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const Shot&, const Shot&) = default;
};

// An SDL platform (headless and silent unless asked) driving an engine with one scene, over an
// assets folder that tests may fill with pictures before the world is made.
class SdlWorld {
public:
    explicit SdlWorld(std::filesystem::path assets = {},
                      SdlPlatform::Options options = {.window = false, .audio = false});

    SdlPlatform& platform() { return *platform_; }
    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    Node& root() { return scene_->root(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }

    // A child placed by its top-left corner, in the parent's pixels.
    static Node& AddRect(Node& parent, Rect r, const std::string& name = "Rect");
    static Image& AddImage(Node& parent, Rect r, Color color);

    // Builds the scene on first use, runs a frame and captures at the given size.
    Shot Capture(int width, int height);

    // Writes a PNG whose pixels come from `pixel(x, y)`.
    static void WritePng(const std::filesystem::path& file, int width, int height,
                         const std::function<Rgba(int, int)>& pixel);
    static Shot ReadPng(const std::filesystem::path& file);
    // One region of a PNG, read row by row so that large pictures need not fit in memory.
    static Shot ReadPngRegion(const std::filesystem::path& file, sdl::RasterTarget::Region region);
    // A picture from rows of RGBA bytes.
    static Shot FromRgba(const std::vector<std::uint8_t>& bytes, int width, int height);

private:
    TempDir data_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

// Whether two colours match within a few steps of rounding.
bool Near(const Rgba& a, const Rgba& b, int tolerance = 3);
Rgba Backdrop();

}  // namespace kb::test
