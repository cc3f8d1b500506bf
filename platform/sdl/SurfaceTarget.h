#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/PixelRuns.h"
#include "platform/sdl/RasterTarget.h"
#include "platform/sdl/SdlHandles.h"

namespace kb::sdl {

// Draws straight into a 32-bit surface (a window's, drawn in software) in its own pixels. A
// picture is scaled once to the whole pixels it covers, kept while it is drawn at that size and a
// few seconds after, and copied unscaled by its PixelRuns; other triangles are drawn by a
// RasterTarget. Either way every pixel depends on its own position only, so a part of the surface
// drawn alone under a clip is pixel for pixel that part of the whole drawing, and a frame can be
// drawn again only where it changed.
//
// A large picture that can be read again from its file keeps the scaled copies its last drawing
// used: its own pixels are let go at the end of a drawn frame, unless it was read again and
// needed in the last second's drawn frames (as a picture growing or shrinking is), and read again
// when it is next scaled to a size it has no copy of.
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
    // Lets go of the scaled pictures not drawn for a few seconds, or sooner past a few megabytes
    // of them (but a large picture's copies its last drawing used), and of large pictures' own
    // pixels not needed now; call once per drawn frame.
    void EndFrame();
    // Pictures whose own pixels are held now, of those that can let them go (for tests).
    std::size_t heldPictures() const;
    // The bytes of the scaled copies held now (for tests).
    std::size_t scaledBytes() const { return scaledBytes_; }

    std::unique_ptr<Texture> Upload(SDL_Surface& pixels) override;
    std::unique_ptr<Texture> UploadPicture(SDL_Surface& pixels, Reload reload) override;
    void Clear(Color color) override;
    // Sets every pixel of a canvas rectangle to the colour, as Clear does the whole surface.
    void Fill(const Rect& area, Color color);
    void Clip(const std::optional<Rect>& clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, Color color) override;
    // A large picture first drawn is scaled as the frame is recorded and its own pixels let go
    // at once, so that a frame bringing many large pictures holds one of them at a time.
    void Prepare(const Texture* texture, std::span<const Vertex> vertices,
                 std::span<const int> indices) override;
    float density() const override { return 1; }

    // A picture's own pixels, in the target's format; `reload` empty when they are always kept.
    struct Whole {
        SurfacePtr pixels;
        std::optional<PixelRuns> runs;  // of the pixels, made when they are first blended
        int width = 0, height = 0;
        Reload reload;
        std::int64_t neededAt = -1;  // the last frame that scaled or copied the pixels
        std::int64_t drawnAt = -1;   // the last frame that drew the picture in any way
        bool inDemand = false;       // read again, and needed lately
        bool shownWhole = false;     // its last drawing copied the pixels unscaled

        // The pixels, needed in frame `frame`: read again when they were let go; null when that
        // fails.
        SDL_Surface* PixelsAt(std::int64_t frame);
        // Notes a drawing of the picture in frame `frame`, from its own pixels or not.
        void Drawn(std::int64_t frame, bool fromPixels);
        // Lets go of the pixels, to be read again when next needed.
        void LetGo();
    };

private:
    // Texture serial, source x, y, w, h, shown w, h.
    using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int>;
    struct Scaled {
        SurfacePtr pixels;
        std::optional<PixelRuns> runs;  // made when the copy is first blended
        std::int64_t lastUsed = 0;
    };

    // The pixels of `source` (texels of the picture `whole`, whose serial names them) at w x h.
    Scaled* ScaledPicture(std::uint64_t serial, Whole& whole, const SDL_Rect& source, int w, int h);
    // Lets go of the own pixels of pictures not in demand.
    void LetGoOfWholes();
    // Lets go of the scaled copies not shown for a few seconds, and of the oldest not shown
    // when they hold too much.
    void LetGoOfSpareCopies();
    bool KeptForItsPicture(const ScaledKey& key, const Scaled& scaled) const;
    // A white surface at least w x h.
    SDL_Surface* White(int w, int h);
    // The surface pixels a copy to a canvas rectangle sets, clips aside.
    SDL_Rect CopiedTo(const Rect& destination) const;
    void Copy(const Texture* texture, const Rect& source, const Rect& destination, SDL_Color color);
    // Copies `part` of a picture to the surface pixels `to`, tinted by `color`, blended through
    // the picture's runs (made on first use).
    void CopyPicture(SDL_Surface& picture, std::optional<PixelRuns>& runs, bool opaque,
                     const SDL_Rect& part, const SDL_Rect& to, SDL_Color color);
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, Color color);
    void FillPixels(const SDL_Rect& pixels, Color color);

    SDL_Surface* surface_ = nullptr;
    double scale_ = 1;
    Vec2 origin_;
    SDL_Rect clip_{};  // in surface pixels
    RasterTarget triangles_;
    std::map<ScaledKey, Scaled> scaled_;
    std::size_t scaledBytes_ = 0;  // of every copy in scaled_
    std::size_t shownBytes_ = 0;   // of those shown or kept for their picture, at the last look
    // By serial, the large pictures that can let go of their own pixels (expired once gone).
    std::map<std::uint64_t, std::weak_ptr<Whole>> lettable_;
    SurfacePtr white_;  // plain-colour rectangles are parts of it, grown as they need
    std::optional<PixelRuns> whiteRuns_;
    std::uint64_t nextSerial_ = 1;
    std::int64_t frame_ = 0;
};

}  // namespace kb::sdl
