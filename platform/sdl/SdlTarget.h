#pragma once

#include "platform/sdl/DrawTarget.h"

struct SDL_Renderer;

namespace kb::sdl {

// Draws through an SDL_Renderer whose logical size is the canvas (the window, or its capture
// texture): SDL scales and letterboxes.
class SdlTarget final : public DrawTarget {
public:
    explicit SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

    std::unique_ptr<Texture> Upload(SDL_Surface& pixels) override;
    void Clear(Color color) override;
    void Clip(const std::optional<Rect>& clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, Color color) override;
    float density() const override { return 1; }

private:
    SDL_Renderer* renderer_;
};

}  // namespace kb::sdl
