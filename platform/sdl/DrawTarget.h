#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/Math.h"
#include "platform/sdl/SdlHandles.h"

struct SDL_Surface;

namespace kb::sdl {

// Where the renderer's triangles go: a window's SDL renderer, or the software rasteriser that
// draws captures of any size. Positions are canvas pixels; the target maps them to its own.
class DrawTarget {
public:
    struct Vertex {
        Vec2 position;  // canvas pixels
        Vec2 uv;        // 0 to 1 across the texture
    };

    // Pixels the target can draw from, made by Upload.
    class Texture {
    public:
        virtual ~Texture() = default;
        // Width and height in pixels.
        virtual Vec2 size() const = 0;
        // True when every pixel is fully opaque, so that drawing it untinted hides what is under
        // it. False when unknown.
        virtual bool opaque() const { return false; }
    };

    virtual ~DrawTarget() = default;

    // A texture holding the surface's pixels, or null when it cannot be made (SDL_GetError says
    // why).
    virtual std::unique_ptr<Texture> Upload(SDL_Surface& pixels) = 0;
    // Reads a picture's pixels again from its file; null when it cannot.
    using Reload = std::function<SurfacePtr()>;
    // Upload of a picture that `reload` reads again: a target may let go of its own copy while
    // it has no use for it, and read it again when it has.
    virtual std::unique_ptr<Texture> UploadPicture(SDL_Surface& pixels, Reload /*reload*/) {
        return Upload(pixels);
    }
    // Fills the whole target, whatever the clip.
    virtual void Clear(Color color) = 0;
    // Limits drawing to the whole target pixels covering a canvas rectangle, or lifts the limit.
    virtual void Clip(const std::optional<Rect>& clip) = 0;
    // Triangles (three indices each) tinted by `color`; without a texture they are plain colour.
    virtual void Draw(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices, Color color) = 0;
    // Told of a draw as it is recorded to be replayed here later, so that the target can make
    // ready what the draw needs.
    virtual void Prepare(const Texture* /*texture*/, std::span<const Vertex> /*vertices*/,
                         std::span<const int> /*indices*/) {}
    // Target pixels per canvas pixel, so labels can be rasterised sharply at that size.
    virtual float density() const = 0;

    // The bytes a clear fills with: truncated, as the backdrop has always been drawn.
    static std::array<std::uint8_t, 4> ClearBytes(Color color) {
        return {static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
                static_cast<std::uint8_t>(color.b * 255), static_cast<std::uint8_t>(color.a * 255)};
    }
};

}  // namespace kb::sdl
