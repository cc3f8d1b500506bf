/*
 * Turns pictures and coloured triangles into calls on an SDL_Renderer it does not own. Upload
 * wraps an SDL texture together with its size, and Draw later unwraps it to pass vertices to SDL.
 * Clear and Clip change the clip rectangle, which stays set in the renderer and so governs the
 * draws that follow.
 */
#include "platform/sdl/SdlTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace kb::sdl {

namespace {

// Out-of-range channels are clamped first, and adding a half rounds to nearest: 0.5 gives 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

class SdlTexture final : public DrawTarget::Texture {
public:
    SdlTexture(TexturePtr texture, Vec2 size) : texture_(std::move(texture)), size_(size) {}
    Vec2 size() const override { return size_; }
    SDL_Texture* handle() const { return texture_.get(); }

private:
    TexturePtr texture_;
    Vec2 size_;
};

}  // namespace

std::unique_ptr<DrawTarget::Texture> SdlTarget::Upload(SDL_Surface& pixels) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, &pixels));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(
        std::move(texture), Vec2{static_cast<float>(pixels.w), static_cast<float>(pixels.h)});
}

void SdlTarget::Clear(Color color) {
    // The clip outlives this call, so draws after a clear are unclipped until Clip is called
    // again.
    SDL_RenderSetClipRect(renderer_, nullptr);
    auto fill = DrawTarget::ClearBytes(color);
    SDL_SetRenderDrawColor(renderer_, fill[0], fill[1], fill[2], fill[3]);
    SDL_RenderClear(renderer_);
}

void SdlTarget::Clip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Callers never pass an empty rectangle, which SDL would take as "no clipping".
    int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    // Near edges round down and far edges up, so partly covered pixels stay inside: x 10.4 with
    // width 5.2 spans 10 to 16.
    int x1 = static_cast<int>(std::ceil(clip->x + clip->w));
    int y1 = static_cast<int>(std::ceil(clip->y + clip->h));
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlTarget::Draw(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices, Color color) {
    SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::vector<SDL_Vertex> out(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        out[i] = {{vertices[i].position.x, vertices[i].position.y},
                  c,
                  {vertices[i].uv.x, vertices[i].uv.y}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The cast is unchecked, so a texture must come from this class's Upload; null draws the plain
    // vertex colour.
    SDL_RenderGeometry(
        renderer_, texture ? static_cast<const SdlTexture*>(texture)->handle() : nullptr,
        out.data(), static_cast<int>(out.size()), indices.data(), static_cast<int>(indices.size()));
}

}  // namespace kb::sdl
