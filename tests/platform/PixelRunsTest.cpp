#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/PixelRuns.h"
#include "platform/sdl/SdlHandles.h"

namespace kb::test {
namespace {

using sdl::PixelRuns;
using sdl::SurfacePtr;

SurfacePtr Surface(int w, int h, Uint32 format) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

std::uint32_t& PixelOf(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s.pitch)[x];
}

std::vector<std::uint32_t> Pixels(const SDL_Surface& s) {
    const auto* p = static_cast<const std::uint32_t*>(s.pixels);
    return {p, p + static_cast<std::ptrdiff_t>(s.pitch / 4) * s.h};
}

// The window surfaces the game draws on: with alpha (captures, tests) and without (a window).
const Uint32 kTargets[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

// Tints as the renderer gives them: none, a fade, a colour, both, black.
const SDL_Color kTints[] = {{255, 255, 255, 255},
                            {255, 255, 255, 128},
                            {200, 100, 50, 255},
                            {13, 250, 128, 77},
                            {0, 0, 0, 255}};

#ifdef __EMSCRIPTEN__
// The runs reproduce the desktop's SDL, which drew the window before them. The browser's SDL,
// built without the desktop's vector code, rounds its blends its own way, and the browser draws
// through WebGL, never through the runs.
constexpr const char* kBrowserBlends = "the browser's SDL rounds its blends its own way";
#endif

SDL_Color Untinted() {
    return kTints[0];
}

// Copies the picture onto two copies of a target, by SDL and by the runs, and compares them:
// blended under the tint, or replacing what is under it.
void ExpectCopiedAsSdl(SDL_Surface& picture, SDL_Rect part, SDL_Surface& bySdl, SDL_Surface& byRuns,
                       SDL_Point at, SDL_Color tint, bool replaces, const std::string& what) {
    SDL_SetSurfaceBlendMode(&picture, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(&picture, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(&picture, tint.a);
    SDL_Rect from = part, to{at.x, at.y, 0, 0};
    ASSERT_EQ(SDL_BlitSurface(&picture, &from, &bySdl, &to), 0);
    if (replaces)
        PixelRuns::Replace(picture, part, byRuns, at);
    else
        PixelRuns(picture).Blend(picture, part, byRuns, at, tint);
    ASSERT_EQ(Pixels(bySdl), Pixels(byRuns))
        << what << (replaces ? ", replacing" : "") << ", tint " << int{tint.r} << " " << int{tint.g}
        << " " << int{tint.b} << " " << int{tint.a} << ", format "
        << SDL_GetPixelFormatName(bySdl.format->format);
}

// Every colour byte over every other at every alpha, for each byte of the pixel; with a tint,
// over every third byte.
TEST(PixelRunsTest, ABlendRoundsAsSdlDoesForEveryByteAndAlpha) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << kBrowserBlends;
#endif
    // A picture with each colour byte x at alpha y, in three orders so that every byte sees every
    // value.
    SurfacePtr picture = Surface(256, 256, SDL_PIXELFORMAT_ARGB8888);
    for (std::uint32_t y = 0; y < 256; ++y)
        for (std::uint32_t x = 0; x < 256; ++x)
            PixelOf(*picture, static_cast<int>(x), static_cast<int>(y)) =
                y << 24 | x << 16 | (255 - x) << 8 | (x ^ 0xa5);
    for (Uint32 format : kTargets)
        for (SDL_Color tint : kTints) {
            SurfacePtr bySdl = Surface(256, 256, format), byRuns = Surface(256, 256, format);
            const std::uint32_t step = tint.a == 255 && tint.r == 255 && tint.b == 255 ? 1 : 3;
            for (std::uint32_t under = 0; under < 256; under += step) {
                const std::uint32_t fill = (under ^ 0x3c) << 24 | under << 16 | under << 8 | under;
                SDL_FillRect(bySdl.get(), nullptr, fill);
                SDL_FillRect(byRuns.get(), nullptr, fill);
                ExpectCopiedAsSdl(*picture, {0, 0, 256, 256}, *bySdl, *byRuns, {0, 0}, tint, false,
                                  "under " + std::to_string(under));
            }
        }
}

// Parts of a picture with clear, solid and see-through runs, blended, and of an opaque one,
// replacing what is under it, placed partly outside the target and its clip, over a varied
// target.
TEST(PixelRunsTest, APartIsClippedAsSdlClipsIt) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << kBrowserBlends;
#endif
    std::mt19937 random(7);
    SurfacePtr picture = Surface(90, 70, SDL_PIXELFORMAT_ARGB8888);
    SurfacePtr opaque = Surface(90, 70, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            // Runs of each kind, of varied lengths, with colours at random.
            const int band = (x * 7 + y * 3) / 11 % 3;
            const std::uint32_t alpha = band == 0 ? 0 : band == 1 ? 255 : 1 + random() % 254;
            PixelOf(*picture, x, y) = alpha << 24 | (random() & 0xffffff);
            PixelOf(*opaque, x, y) = 0xff000000u | (random() & 0xffffff);
        }
    struct Case {
        SDL_Rect part;
        SDL_Point at;
        SDL_Rect clip;
    };
    const std::vector<Case> cases{
        {{0, 0, 90, 70}, {5, 5}, {0, 0, 120, 100}},      // whole, inside
        {{10, 20, 50, 30}, {-7, 80}, {0, 0, 120, 100}},  // across the left and bottom edges
        {{30, 5, 60, 60}, {70, -9}, {0, 0, 120, 100}},   // across the right and top edges
        {{0, 0, 90, 70}, {10, 10}, {25, 33, 41, 17}},    // under a clip
        {{-5, -6, 100, 90}, {3, 2}, {0, 0, 120, 100}},   // a part larger than the picture
        {{20, 20, 30, 30}, {200, 5}, {0, 0, 120, 100}},  // outside the target
    };
    for (Uint32 format : kTargets)
        for (int copy = 0; copy < 3; ++copy)  // blended untinted, blended tinted, replacing
            for (const Case& c : cases) {
                SurfacePtr bySdl = Surface(120, 100, format), byRuns = Surface(120, 100, format);
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 120; ++x) {
                        const std::uint32_t under = static_cast<std::uint32_t>(random());
                        PixelOf(*bySdl, x, y) = PixelOf(*byRuns, x, y) = under;
                    }
                SDL_SetClipRect(bySdl.get(), &c.clip);
                SDL_SetClipRect(byRuns.get(), &c.clip);
                ExpectCopiedAsSdl(copy == 2 ? *opaque : *picture, c.part, *bySdl, *byRuns, c.at,
                                  copy == 1 ? kTints[3] : Untinted(), copy == 2,
                                  "part at " + std::to_string(c.part.x) + ", " +
                                      std::to_string(c.part.y) + " to " + std::to_string(c.at.x) +
                                      ", " + std::to_string(c.at.y));
            }
}

}  // namespace
}  // namespace kb::test
