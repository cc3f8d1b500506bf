#include "platform/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/sdl/Renderer.h"

namespace kb::sdl {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_)
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(Scene::kCanvas.x),
                             static_cast<int>(Scene::kCanvas.y));
    drawer_ = std::make_unique<Renderer>(renderer_.get());
}

Offscreen::~Offscreen() = default;

bool Offscreen::Capture(const Engine& engine, const std::filesystem::path& png) {
    drawer_->Clear();
    drawer_->Draw(engine);
    SDL_RenderFlush(renderer_.get());
    if (IMG_SavePNG(surface_.get(), png.string().c_str()) != 0) {
        Log::Warning("Cannot write " + png.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace kb::sdl
