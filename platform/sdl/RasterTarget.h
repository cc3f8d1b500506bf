#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sdl/DrawTarget.h"

namespace kb::sdl {

// Software drawing of a picture of any size, one region at a time. The canvas is mapped onto the
// picture by a scale and an origin; every pixel is worked out from its picture coordinates alone
// (fixed-point edges, top-left fill rule), so a region drawn on its own is pixel for pixel the same
// as that part of the whole picture drawn in one piece. Colours are blended with premultiplied
// alpha and textures sampled bilinearly.
class RasterTarget final : public DrawTarget {
public:
    // A rectangle of picture pixels.
    struct Region {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    // Canvas point p lands on picture point p * scale + origin.
    RasterTarget(double scale, Vec2 origin) : scale_(scale), origin_(origin) {}

    // Points drawing at a region of the picture held in `pixels`: region.h rows of region.w RGBA
    // pixels, `pitch` bytes apart, with the region's top-left pixel first.
    void SetView(Region region, std::uint8_t* pixels, std::size_t pitch);

    std::unique_ptr<Texture> Upload(SDL_Surface& pixels) override;
    void Clear(Color color) override;
    void Clip(const std::optional<Rect>& clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, Color color) override;
    float density() const override { return static_cast<float>(scale_); }

private:
    struct Point;
    void DrawTriangle(const Point* a, const Point* b, const Point* c, const Texture* texture,
                      const unsigned tint[4]);
    std::uint8_t* PixelAt(int x, int y) const;

    double scale_;
    Vec2 origin_;
    Region view_;
    Region clip_;  // the view, or its part inside the clip rectangle
    std::uint8_t* pixels_ = nullptr;
    std::size_t pitch_ = 0;
};

}  // namespace kb::sdl
