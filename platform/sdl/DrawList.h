#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/SurfaceTarget.h"

namespace kb::sdl {

// One frame's drawing as a list, so that the window can compare it with the frame it shows and
// draw again only where they differ.
class DrawList {
public:
    // Starts a new frame cleared to `color`.
    void Reset(Color color);
    // Records triangles under the clip in effect.
    void Add(const DrawTarget::Texture* texture, std::span<const DrawTarget::Vertex> vertices,
             std::span<const int> indices, Color color, const std::optional<Rect>& clip);

    Color clearColor() const { return clear_; }

    // Draws every recorded draw onto the target, which has been cleared to the clear colour.
    void Replay(DrawTarget& target) const { Replay(target, std::nullopt, 0, draws_.size()); }
    // Sets the pixels of a canvas area to what a whole replay on a cleared target gives there,
    // whatever the area showed before. Draws hidden under an opaque one are not drawn.
    void Paint(SurfaceTarget& target, const Rect& area) const;

    // The canvas areas where `after` can differ from `before` drawn at `scale` target pixels per
    // canvas pixel: few rectangles covering every draw that is not in both frames in the same
    // order, unless an opaque draw in both hides it. Drawn on `surface` as it is now placed,
    // draws that set the same pixels there count as the same. One rectangle covering the canvas
    // when the clear colours differ.
    static std::vector<Rect> Damage(const DrawList& before, const DrawList& after, Rect canvas,
                                    double scale, const SurfaceTarget* surface = nullptr);

private:
    struct Draw {
        const DrawTarget::Texture* texture;
        Color color;
        std::optional<Rect> clip;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        Rect bounds;  // every canvas pixel the draw can touch
    };

    // Draws [from, to) of the list that can touch `area`, clipped to it (all of them when no area
    // is given).
    void Replay(DrawTarget& target, const std::optional<Rect>& area, std::size_t from,
                std::size_t to) const;
    // Paint for the draws before `end`, with opaque draws trusted `margin` inside their edges,
    // looking for them at most `depth` times more.
    void Paint(SurfaceTarget& target, const Rect& area, float margin, std::size_t end,
               int depth) const;
    bool Same(const Draw& a, const DrawList& other, const Draw& b) const;
    // Per draw, where it sets the pixels and hides what is under them (often nowhere).
    const std::vector<Rect>& Covers() const;
    // How far inside a cover its pixels are surely set, in canvas pixels, at a target scale.
    static float CoverMargin(double scale);
    // The bounds of the draws not `kept`, but for those hidden under a later kept draw.
    std::vector<Rect> ChangedAreas(const std::vector<bool>& kept, float margin) const;
    // Same, or else setting the same pixels on the surface when there is one.
    bool SameOn(const SurfaceTarget* surface, const Draw& a, const DrawList& other,
                const Draw& b) const;
    // Pairs the draws of two lists as long as each other place for place, marking those that are
    // the same; false, the marks of no use, when the lists differ in length or in more than a few
    // places.
    static bool PairInPlace(const DrawList& before, const DrawList& after,
                            const SurfaceTarget* surface, std::vector<bool>& keptBefore,
                            std::vector<bool>& keptAfter);
    // Per draw, a hash of everything Same compares; made when first asked for, since a frame
    // equal to the last one needs none.
    const std::vector<std::uint64_t>& Hashes() const;
    // For each draw of `after`, the index of the same draw in `before` kept in order, or -1.
    static std::vector<int> Matches(const DrawList& before, const DrawList& after);

    Color clear_;
    std::vector<Draw> draws_;
    std::vector<DrawTarget::Vertex> vertices_;
    std::vector<int> indices_;
    mutable std::vector<std::uint64_t> hashes_;
    mutable std::vector<Rect> covers_;  // made by the first Covers() of the frame
};

// A draw target that records into a draw list instead of drawing; textures are made by the
// target the list will be replayed on.
class DrawRecorder final : public DrawTarget {
public:
    explicit DrawRecorder(DrawTarget& replayedOn) : replayedOn_(replayedOn) {}

    // The frame recorded since the last Clear.
    DrawList& list() { return list_; }

    std::unique_ptr<Texture> Upload(SDL_Surface& pixels) override {
        return replayedOn_.Upload(pixels);
    }
    std::unique_ptr<Texture> UploadPicture(SDL_Surface& pixels, Reload reload) override {
        return replayedOn_.UploadPicture(pixels, std::move(reload));
    }
    void Clear(Color color) override { list_.Reset(color); }
    void Clip(const std::optional<Rect>& clip) override { clip_ = clip; }
    void Draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, Color color) override {
        list_.Add(texture, vertices, indices, color, clip_);
        replayedOn_.Prepare(texture, vertices, indices);
    }
    float density() const override { return replayedOn_.density(); }

private:
    DrawTarget& replayedOn_;
    DrawList list_;
    std::optional<Rect> clip_;
};

}  // namespace kb::sdl
