/*
 * Checks how recorded frames are compared and repainted. Frame turns a list of quads into a
 * DrawList, and DrawList::Damage takes two such lists and gives the areas that differ, which
 * Covers and Touches then test against the places that must or must not be redrawn. The comparison
 * is tried in canvas units, in the pixels of a surface, and with many changes at once. The last
 * test paints single areas with DrawList::Paint and compares them with a full Replay, which is
 * what makes drawing only the damage possible.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SurfaceTarget.h"

namespace kb::test {
namespace {

using sdl::DrawList;
using sdl::DrawTarget;

// The canvas in its own units; the tests pass it to Damage together with the scale from these
// units to pixels.
constexpr Rect kCanvas{0, 0, 720, 1280};
constexpr Color kBackdrop{0.1f, 0.1f, 0.1f, 1};

// One rectangle to draw, in canvas units. Without a clip it is drawn in full.
struct Quad {
    Rect at;
    Color color;
    std::optional<Rect> clip;
};

Quad White(Rect at) {
    return {at, Color::White(), std::nullopt};
}

// Records the quads in the order given, so later ones lie over earlier ones. Each becomes four
// corners, clockwise from the top left, and two triangles that share the diagonal from corner 0 to
// corner 2. The null texture makes it a plain coloured quad.
DrawList Frame(const std::vector<Quad>& quads, Color clear = kBackdrop) {
    DrawList list;
    list.Reset(clear);
    for (const Quad& q : quads) {
        const Rect& r = q.at;
        DrawTarget::Vertex v[4] = {{{r.x, r.y}, {0, 0}},
                                   {{r.x + r.w, r.y}, {1, 0}},
                                   {{r.x + r.w, r.y + r.h}, {1, 1}},
                                   {{r.x, r.y + r.h}, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        list.Add(nullptr, v, indices, q.color, q.clip);
    }
    return list;
}

// True only if a single area holds the whole of r. Two areas that each hold half of it do not
// count, so the tests are stricter than the drawing needs.
bool Covers(const std::vector<Rect>& areas, const Rect& r) {
    for (const Rect& a : areas)
        if (Intersection(a, r) == r) return true;
    return false;
}

// True as soon as one area overlaps r, however little, which makes it the check for places that
// must stay untouched.
bool Touches(const std::vector<Rect>& areas, const Rect& r) {
    for (const Rect& a : areas)
        if (!Intersection(a, r).Empty()) return true;
    return false;
}

// An opaque white background and two small quads far apart, so that damage around one has no need
// to reach the other.
const Quad kBack = White({0, 0, 720, 1280});
const Quad kLeft = White({100, 100, 50, 50});
const Quad kRight = White({500, 900, 50, 50});

TEST(DrawListTest, DamageCoversWhatChangedAndNothingElse) {
    // One pair of frames and what their comparison has to give. An empty list of changed places
    // asks for nothing, and the whole canvas in the kept list allows no damage anywhere on it.
    struct Case {
        std::string what;
        DrawList before, after;
        std::vector<Rect> changed;  // each inside one damaged area
        std::vector<Rect> kept;     // none touching any damaged area
    };
    // A move damages two places, the one left and the one taken: here x 100 to 150 and x 130 to
    // 180.
    Quad moved = kLeft;
    moved.at.x += 30;
    Quad tinted = kRight;
    tinted.color = {1, 0, 0, 0.5f};
    // The clip keeps the left half, x 500 to 525. The draw's own rectangle is unchanged, so the
    // clip has to take part in the comparison.
    Quad clipped = kRight;
    clipped.clip = Rect{500, 900, 25, 50};
    // Shares the 30 x 30 square from (120, 120) to (150, 150) with kLeft, the only place where
    // their order can matter.
    Quad overlapping = White({120, 120, 50, 50});
    // Lies between the two quads and is touched by neither, so it catches damage that joins far
    // too much.
    const Rect farAway{300, 500, 40, 40};
    std::vector<Case> cases;
    cases.push_back(
        {"nothing", Frame({kBack, kLeft, kRight}), Frame({kBack, kLeft, kRight}), {}, {kCanvas}});
    cases.push_back({"a move",
                     Frame({kBack, kLeft, kRight}),
                     Frame({kBack, moved, kRight}),
                     {kLeft.at, moved.at},
                     {kRight.at, farAway}});
    cases.push_back({"a tint",
                     Frame({kBack, kLeft, kRight}),
                     Frame({kBack, kLeft, tinted}),
                     {kRight.at},
                     {kLeft.at, farAway}});
    cases.push_back({"a clip",
                     Frame({kBack, kLeft, kRight}),
                     Frame({kBack, kLeft, clipped}),
                     {kRight.at},
                     {kLeft.at, farAway}});
    cases.push_back({"one gone",
                     Frame({kBack, kLeft, kRight}),
                     Frame({kBack, kLeft}),
                     {kRight.at},
                     {kLeft.at, farAway}});
    cases.push_back({"one new",
                     Frame({kBack, kLeft}),
                     Frame({kBack, kLeft, kRight}),
                     {kRight.at},
                     {kLeft.at, farAway}});
    // Drawn in the other order, the overlap shows the other colour.
    cases.push_back({"swapped",
                     Frame({kBack, kLeft, overlapping, kRight}),
                     Frame({kBack, overlapping, kLeft, kRight}),
                     {Intersection(kLeft.at, overlapping.at)},
                     {kRight.at, farAway}});
    // The same number of draws, the same in all but one.
    cases.push_back({"one of many",
                     Frame({kBack, kLeft, kRight, kLeft, kRight}),
                     Frame({kBack, kLeft, kRight, kLeft, tinted}),
                     {kRight.at},
                     {kLeft.at, farAway}});
    // Under an opaque draw kept in both frames nothing shows; beside it or over it, it does.
    const Quad cover = White({0, 0, 400, 400});
    // Still opaque, but its colour differs between the frames, so it hides nothing from the
    // comparison and is itself damaged in full.
    Quad redCover = cover;
    redCover.color = {1, 0, 0, 1};
    Quad halfCover = cover;
    halfCover.color.a = 0.5f;
    cases.push_back({"under a cover",
                     Frame({kBack, kLeft, cover, kRight}),
                     Frame({kBack, moved, cover, kRight}),
                     {},
                     {kCanvas}});
    // The frames now have different numbers of draws, so the cover stands at another index in each
    // and still has to be recognised as the same draw.
    cases.push_back({"gone under a cover",
                     Frame({kBack, kLeft, cover, kRight}),
                     Frame({kBack, cover, kRight}),
                     {},
                     {kCanvas}});
    // Spans x 360 to 410 while the cover ends at 400, so a strip 10 wide shows.
    Quad edge = White({360, 100, 50, 50});  // sticks out of the cover
    cases.push_back({"out of a cover",
                     Frame({kBack, kLeft, cover, kRight}),
                     Frame({kBack, edge, cover, kRight}),
                     {edge.at},
                     {kRight.at, farAway}});
    cases.push_back({"over a cover",
                     Frame({kBack, cover, kLeft, kRight}),
                     Frame({kBack, cover, moved, kRight}),
                     {kLeft.at, moved.at},
                     {kRight.at, farAway}});
    cases.push_back({"a changed cover",
                     Frame({kBack, kLeft, cover, kRight}),
                     Frame({kBack, moved, redCover, kRight}),
                     {cover.at},
                     {kRight.at, farAway}});
    cases.push_back({"a see-through cover",
                     Frame({kBack, kLeft, halfCover, kRight}),
                     Frame({kBack, moved, halfCover, kRight}),
                     {kLeft.at, moved.at},
                     {kRight.at, farAway}});
    // The opaque background hides the clear colour in both frames, yet a change of it is expected
    // to damage the whole canvas.
    cases.push_back(
        {"clear colour", Frame({kBack}), Frame({kBack}, Color{0, 0, 0, 1}), {kCanvas}, {}});
    for (const Case& c : cases) {
        auto damage = DrawList::Damage(c.before, c.after, kCanvas, 1);
        for (const Rect& r : c.changed) EXPECT_TRUE(Covers(damage, r)) << c.what;
        for (const Rect& r : c.kept) EXPECT_FALSE(Touches(damage, r)) << c.what;
    }
}

TEST(DrawListTest, OnASurfaceMovesWithinAPixelAreNotChanges) {
    sdl::SurfacePtr pixels(
        SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(pixels);
    sdl::SurfaceTarget surface;
    // The scale of 0.5 matches the surface, which is 360 x 640 for a canvas of 720 x 1280.
    surface.SetSurface(pixels.get(), 0.5, {});
    // Takes the quad by value, so the shared kLeft stays as it is.
    auto nudged = [](Quad q, float by) {
        q.at.x += by;
        return q;
    };
    struct Case {
        std::string what;
        DrawList after;
        bool changes;
    };
    std::vector<Case> cases;
    // At half size 100.4 and 150.4 still land on pixels 50 and 75.
    cases.push_back({"nudged", Frame({kBack, nudged(kLeft, 0.4f), kRight}), false});
    // 101.2 becomes 50.6 on the surface, past the centre of pixel 50, so the drawn pixels differ.
    cases.push_back({"moved a pixel", Frame({kBack, nudged(kLeft, 1.2f), kRight}), true});
    Quad tinted = kLeft;
    // 0.999 * 255 is 254.7, which rounds to 255, while 0.9 gives about 229 and must count as a
    // change.
    tinted.color = {1, 1, 0.999f, 1};  // the same byte
    cases.push_back({"tinted within a byte", Frame({kBack, tinted, kRight}), false});
    tinted.color = {1, 1, 0.9f, 1};
    cases.push_back({"tinted", Frame({kBack, tinted, kRight}), true});
    DrawList before = Frame({kBack, kLeft, kRight});
    for (const Case& c : cases) {
        auto damage = DrawList::Damage(before, c.after, kCanvas, 0.5, &surface);
        EXPECT_EQ(!damage.empty(), c.changes) << c.what;
        if (c.changes) {
            EXPECT_TRUE(Covers(damage, kLeft.at)) << c.what;
        }
        // Compared as drawn, not in the window's pixels, every one of them is a change.
        EXPECT_FALSE(DrawList::Damage(before, c.after, kCanvas, 0.5).empty()) << c.what;
    }
}

TEST(DrawListTest, ManyChangesMakeFewAreasOrTheWholeCanvas) {
    std::vector<Quad> scattered, moved;
    for (int i = 0; i < 12; ++i) {
        // Twelve quads along a diagonal with gaps between them, each moved by 5. Kept apart they
        // would make twelve areas, so neighbours have to be joined to stay within four.
        Quad q = White({40.0f + 50 * i, 60.0f * i, 20, 20});
        scattered.push_back(q);
        q.at.y += 5;
        moved.push_back(q);
    }
    auto damage = DrawList::Damage(Frame(scattered), Frame(moved), kCanvas, 1);
    EXPECT_LE(damage.size(), 4u);
    for (const Quad& q : moved) EXPECT_TRUE(Covers(damage, q.at));

    Quad big = White({0, 0, 700, 1200});
    // Only 10 units are added, but the changed draw takes up 710 x 1200 of 720 x 1280, about 92
    // percent, and the answer has to be exactly the canvas.
    Quad bigger = big;
    bigger.at.w = 710;
    EXPECT_EQ(DrawList::Damage(Frame({big}), Frame({bigger}), kCanvas, 1),
              std::vector<Rect>{kCanvas});
}

// Painting an area over whatever the surface showed gives there what the whole frame replayed
// on a cleared surface gives, whichever opaque draw it starts from: the whole canvas as a window
// draws a changed frame whole, and parts of it as it draws what changed.
TEST(DrawListTest, APaintedAreaEqualsTheFrameReplayedWhole) {
    constexpr int kWidth = 450, kHeight = 800;
    auto surfaceOf = [] {
        return sdl::SurfacePtr(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    };
    sdl::SurfacePtr whole = surfaceOf(), painted = surfaceOf();
    ASSERT_TRUE(whole && painted);
    sdl::SurfaceTarget target;
    // A picture solid in its middle with soft edges, and one solid throughout.
    sdl::SurfacePtr soft = surfaceOf(), solid = surfaceOf();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The pitch counts bytes and a pixel has 4, hence the division.
            auto* row = static_cast<Uint32*>(soft->pixels) + y * soft->pitch / 4;
            const Uint32 edge =
                static_cast<Uint32>(std::min({x, y, kWidth - 1 - x, kHeight - 1 - y}));
            // Alpha grows by 8 for each pixel from the nearest edge and reaches 255 at 32 px. The
            // remainder keeps the colour within 24 bits, so it cannot spill into the alpha byte.
            row[x] =
                std::min<Uint32>(255, edge * 8) << 24 | static_cast<Uint32>(x * 7 + y) % 0xffffff;
            static_cast<Uint32*>(solid->pixels)[y * solid->pitch / 4 + x] =
                0xff000000u | static_cast<Uint32>(x * y) % 0xffffff;
        }
    auto softPicture = target.Upload(*soft);
    auto solidPicture = target.Upload(*solid);
    ASSERT_TRUE(softPicture && solidPicture);
    // Paint can only start from a picture that is known to hide what lies under it, so the test
    // would lose its point if this one were not recognised as opaque.
    ASSERT_TRUE(solidPicture->opaque());
    DrawList frame = Frame({White({0, 0, 720, 1280}),
                            {{100, 100, 300, 200}, {1, 0, 0, 0.5f}, {}},
                            {{50, 600, 600, 500}, {0.2f, 0.6f, 0.3f, 1}, {}}});
    auto addPicture = [&](const DrawTarget::Texture* picture, Rect r, Color color) {
        const DrawTarget::Vertex v[4] = {{{r.x, r.y}, {0, 0}},
                                         {{r.x + r.w, r.y}, {1, 0}},
                                         {{r.x + r.w, r.y + r.h}, {1, 1}},
                                         {{r.x, r.y + r.h}, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        frame.Add(picture, v, indices, color, std::nullopt);
    };
    addPicture(solidPicture.get(), {0, 0, 720, 1280}, Color::White());  // hides all before it
    addPicture(softPicture.get(), {60, 80, 500, 700}, Color::White());
    addPicture(softPicture.get(), {200, 300, 400, 600}, {0.9f, 0.5f, 0.2f, 1});
    // The picture is solid, but its tint has an alpha of 0.7, so this draw is no cover.
    addPicture(solidPicture.get(), {100, 900, 500, 300}, {1, 1, 1, 0.7f});
    addPicture(softPicture.get(), {300, 150, 350, 350}, {1, 1, 1, 0.6f});

    // The reference is cleared and replayed once, at 450 / 720 = 0.625 pixels per canvas unit.
    // Paint gets no such clear below.
    target.SetSurface(whole.get(), static_cast<double>(kWidth) / 720, {});
    target.Clear(frame.clearColor());
    frame.Replay(target);
    // The last area lies across the soft edge of the picture at (60, 80): its fade is about 36
    // units wide and 28 high, so the area holds both blended and solid pixels.
    const std::vector<Rect> areas{
        kCanvas, {0, 0, 720, 640}, {250, 250, 300, 700}, {70, 90, 40, 30}};
    for (const Rect& area : areas) {
        // Fills the surface anew for each area, so a pixel that Paint leaves out or blends with
        // the old content shows up as a difference.
        SDL_FillRect(painted.get(), nullptr, 0x12345678);
        target.SetSurface(painted.get(), static_cast<double>(kWidth) / 720, {});
        frame.Paint(target, area);
        // Only the pixels that belong to the area are compared; the rest of the surface still
        // holds the fill.
        const SDL_Rect pixels = target.PixelsOf(area);
        int differ = 0;
        for (int y = pixels.y; y < pixels.y + pixels.h; ++y)
            for (int x = pixels.x; x < pixels.x + pixels.w; ++x)
                differ += static_cast<Uint32*>(whole->pixels)[y * whole->pitch / 4 + x] !=
                          static_cast<Uint32*>(painted->pixels)[y * painted->pitch / 4 + x];
        EXPECT_EQ(differ, 0) << "area " << area.x << ", " << area.y << ", " << area.w << " x "
                             << area.h;
    }
    target.SetSurface(nullptr, 1, {});
}

}  // namespace
}  // namespace kb::test
