#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/RasterTarget.h"
#include "platform/sdl/SdlHandles.h"

namespace kb::sdl {

// Draws straight into a 32-bit surface (a window's, drawn in software) in its own pixels. A
// picture is scaled once to the whole pixels it covers, kept while it is drawn at that size, and
// copied unscaled; other triangles are drawn by a RasterTarget. Either way every pixel depends on
// its own position only, so a part of the surface drawn alone under a clip is pixel for pixel that
// part of the whole drawing, and a frame can be drawn again only where it changed.
class SurfaceTarget final : public DrawTarget {
public:
    SurfaceTarget();

    // Whether a surface has a pixel format this target draws in.
    static bool CanDrawOn(const SDL_Surface& surface);
    // Where to draw: canvas point p lands on surface point p * scale + origin. Nothing is drawn
    // without a surface.
    void SetSurface(SDL_Surface* surface, double scale, Vec2 origin);
    // Surface pixels per canvas pixel.
    double scale() const { return scale_; }
    // The surface pixels touching a canvas rectangle, within the surface.
    SDL_Rect PixelsOf(const Rect& canvas) const;
    // What a draw under a clip sets on the surface as now placed, as numbers: draws with equal
    // footprints set the same pixels.
    std::vector<std::int64_t> Footprint(const Texture* texture, std::span<const Vertex> vertices,
                                        std::span<const int> indices, Color color,
                                        const std::optional<Rect>& clip) const;
    // Lets go of the scaled pictures not drawn in the last two frames; call once per drawn frame.
    void EndFrame();

    std::unique_ptr<Texture> Upload(SDL_Surface& pixels) override;
    void Clear(Color color) override;
    // Sets every pixel of a canvas rectangle to the colour, as Clear does the whole surface.
    void Fill(const Rect& area, Color color);
    void Clip(const std::optional<Rect>& clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, Color color) override;
    float density() const override { return 1; }

private:
    // Texture serial, source x, y, w, h, shown w, h.
    using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int>;
    struct Scaled {
        SurfacePtr pixels;
        std::int64_t lastUsed = 0;
    };

    // The pixels of `source` (texels of `pixels`, whose serial names them) at w x h.
    SDL_Surface* ScaledPicture(std::uint64_t serial, SDL_Surface& pixels, const SDL_Rect& source,
                               int w, int h);
    // A white surface at least w x h.
    SDL_Surface* White(int w, int h);
    // The surface pixels a copy to a canvas rectangle sets, clips aside.
    SDL_Rect CopiedTo(const Rect& destination) const;
    void Copy(const Texture* texture, const Rect& source, const Rect& destination, SDL_Color color);
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, Color color);
    void FillPixels(const SDL_Rect& pixels, Color color);

    SDL_Surface* surface_ = nullptr;
    double scale_ = 1;
    Vec2 origin_;
    SDL_Rect clip_{};  // in surface pixels
    RasterTarget triangles_;
    std::map<ScaledKey, Scaled> scaled_;
    SurfacePtr white_;  // plain-colour rectangles are parts of it, grown as they need
    std::uint64_t nextSerial_ = 1;
    std::int64_t frame_ = 0;
};

}  // namespace kb::sdl
