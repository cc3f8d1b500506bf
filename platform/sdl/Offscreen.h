#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/SdlHandles.h"

namespace kb {
class Engine;
}

namespace kb::sdl {

class Renderer;

// A software-drawn picture of fixed size, for captures without (or beside) a window. Kept between
// captures so textures load once.
class Offscreen {
public:
    // Throws std::runtime_error when the surface or renderer cannot be made.
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the engine's scenes letterboxed to this size and writes them as PNG.
    bool Capture(const Engine& engine, const std::filesystem::path& png);

private:
    int width_;
    int height_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<Renderer> drawer_;  // last, so its textures go before the renderer
};

}  // namespace kb::sdl
