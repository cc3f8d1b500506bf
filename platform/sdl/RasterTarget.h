#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/DrawTarget.h"

namespace kb::sdl {

// Software drawing of a picture of any size, one region at a time. The canvas is mapped onto the
// picture by a scale and an origin; every pixel is worked out from its picture coordinates alone
// (fixed-point edges, top-left fill rule), so a region drawn on its own is pixel for pixel the same
// as that part of the whole picture drawn in one piece. Colours are blended with premultiplied
// alpha and textures sampled bilinearly. Triangles are gathered and drawn by Finish, on a few
// threads that each take a share of the rows.
class RasterTarget final : public DrawTarget {
public:
    // A rectangle of picture pixels.
    struct Region {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    // The order of a pixel's bytes in the picture and in the textures.
    enum class Order { Rgba, Bgra };

    // Canvas point p lands on picture point p * scale + origin.
    RasterTarget(double scale, Vec2 origin, Order order = Order::Rgba)
        : scale_(scale), origin_(origin), order_(order) {}

    // Maps the canvas anew, as the constructor does; what was drawn before is finished first.
    void SetMapping(double scale, Vec2 origin);
    // At most this many threads draw (four unless told).
    void SetMostThreads(int threads) { mostThreads_ = threads; }

    // Points drawing at a region of the picture held in `pixels`: region.h rows of region.w RGBA
    // pixels, `pitch` bytes apart, with the region's top-left pixel first. What was drawn before
    // is finished first.
    void SetView(Region region, std::uint8_t* pixels, std::size_t pitch);
    // Draws the triangles gathered since the last clear or finish into the view's pixels.
    void Finish();

    std::unique_ptr<Texture> Upload(SDL_Surface& pixels) override;
    void Clear(Color color) override;
    void Clip(const std::optional<Rect>& clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, Color color) override;
    float density() const override { return static_cast<float>(scale_); }

private:
    struct Point {
        std::int64_t x;  // 1/256 picture pixel
        std::int64_t y;
        float u;
        float v;
    };
    struct Triangle {
        int corners[3];  // into points_
        Region clip;
        const Texture* texture;
        unsigned tint[4];  // premultiplied bytes
    };

    // Draws the triangle's pixels in rows [rowBegin, rowEnd).
    void DrawTriangle(const Triangle& triangle, int rowBegin, int rowEnd) const;
    void DrawRows(int rowBegin, int rowEnd) const;
    std::uint8_t* PixelAt(int x, int y) const;

    // The colour as bytes in the picture's order.
    std::array<unsigned, 4> Ordered(std::array<unsigned, 4> rgba) const;

    double scale_;
    Vec2 origin_;
    Order order_;
    int mostThreads_ = 4;
    Region view_;
    Region clip_;  // the view, or its part inside the clip rectangle
    std::uint8_t* pixels_ = nullptr;
    std::size_t pitch_ = 0;
    std::vector<Point> points_;
    std::vector<Triangle> triangles_;
};

}  // namespace kb::sdl
