#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sdl/RasterTarget.h"
#include "platform/sdl/Renderer.h"

namespace kb {
class Engine;
}

namespace kb::sdl {

// A picture of the scenes at any size, for captures without (or beside) a window: the canvas
// letterboxed into it, drawn tile by tile and written as PNG band by band, so memory stays bounded
// by one band however large the picture. Kept between captures of one size so textures load once.
class Offscreen {
public:
    // How the picture is cut: tiles at most `largestSide` pixels a side, in bands of rows that
    // take at most `bandBytes` (at least one row).
    struct Tiling {
        int largestSide = 8192;
        std::size_t bandBytes = std::size_t{16} << 20;
    };

    Offscreen(int width, int height, Tiling tiling);
    Offscreen(int width, int height) : Offscreen(width, height, Tiling{}) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the engine's scenes and writes them as PNG; a failure is logged with its reason.
    bool Capture(const Engine& engine, const std::filesystem::path& png);
    // Draws one region of the picture in one piece: region.h rows of region.w RGBA pixels.
    std::vector<std::uint8_t> DrawRegion(const Engine& engine, RasterTarget::Region region);

private:
    void DrawTile(const Engine& engine, RasterTarget::Region tile, std::uint8_t* pixels,
                  std::size_t pitch);

    int width_;
    int height_;
    Tiling tiling_;
    RasterTarget target_;
    Renderer drawer_;  // after the target it draws on
};

}  // namespace kb::sdl
