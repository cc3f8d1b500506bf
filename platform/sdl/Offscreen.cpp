/*
 * Renders the engine's scenes into plain memory at a scale and origin fixed once for the whole
 * picture. Capture and DrawRegion both go through DrawTile, which moves the one shared target to a
 * rectangle of the picture and the caller's pixels. Both reset that view before they return, as
 * the target outlives the buffers.
 */
#include "platform/sdl/Offscreen.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/sdl/PngWriter.h"

namespace kb::sdl {

namespace {

// Canvas pixels to picture pixels: as large as fits, centred on whole pixels.
double ScaleFor(int width, int height) {
    return std::min(width / static_cast<double>(Scene::kCanvas.x),
                    height / static_cast<double>(Scene::kCanvas.y));
}

// The cast cuts halves: 5 spare pixels put the picture at 2, leaving 3 on the far side.
Vec2 OriginFor(int width, int height) {
    double scale = ScaleFor(width, height);
    return {static_cast<float>(static_cast<int>((width - Scene::kCanvas.x * scale) / 2)),
            static_cast<float>(static_cast<int>((height - Scene::kCanvas.y * scale) / 2))};
}

}  // namespace

Offscreen::Offscreen(int width, int height, Tiling tiling)
    : width_(width),
      height_(height),
      tiling_(tiling),
      target_(ScaleFor(width, height), OriginFor(width, height)),
      drawer_(target_) {}

void Offscreen::DrawTile(const Engine& engine, RasterTarget::Region tile, std::uint8_t* pixels,
                         std::size_t pitch) {
    target_.SetView(tile, pixels, pitch);
    drawer_.Clear();
    drawer_.Draw(engine);
    target_.Finish();
}

std::vector<std::uint8_t> Offscreen::DrawRegion(const Engine& engine, RasterTarget::Region region) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(region.w) * region.h * 4);
    DrawTile(engine, region, pixels.data(), static_cast<std::size_t>(region.w) * 4);
    target_.SetView({}, nullptr, 0);
    return pixels;
}

bool Offscreen::Capture(const Engine& engine, const std::filesystem::path& png) {
    const std::size_t pitch = static_cast<std::size_t>(width_) * 4;
    const int side = std::max(1, tiling_.largestSide);
    // Width and height must be at least 1 here, or the division and the clamp's bounds break down.
    // At width 8000 the pitch is 32000, so 16 MiB gives 524 rows.
    const int rows = static_cast<int>(std::clamp<std::size_t>(
        tiling_.bandBytes / pitch, 1, static_cast<std::size_t>(std::min(side, height_))));
    PngWriter writer;
    bool ok = writer.Open(png, width_, height_);
    std::vector<std::uint8_t> band(ok ? pitch * rows : 0);
    for (int y = 0; ok && y < height_; y += rows) {
        int bandRows = std::min(rows, height_ - y);
        // Tiles share the band's full pitch, each starting x * 4 bytes in: width 20000 with side
        // 8192 gives widths 8192, 8192 and 3616.
        for (int x = 0; x < width_; x += side)
            DrawTile(engine, {x, y, std::min(side, width_ - x), bandRows}, band.data() + x * 4,
                     pitch);
        ok = writer.WriteRows(band.data(), bandRows, pitch);
    }
    target_.SetView({}, nullptr, 0);
    if (ok) ok = writer.Finish();
    if (!ok) Log::Warning("Cannot write " + png.string() + ": " + writer.error());
    return ok;
}

}  // namespace kb::sdl
