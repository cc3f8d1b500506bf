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

// Every colour byte over every other at every alpha, for each byte of the pixel.
TEST(PixelRunsTest, ABlendRoundsAsSdlDoesForEveryByteAndAlpha) {
    for (Uint32 format : kTargets) {
        // A picture with each colour byte x at alpha y, in three orders so that every byte sees
        // every value.
        SurfacePtr picture = Surface(256, 256, SDL_PIXELFORMAT_ARGB8888);
        for (std::uint32_t y = 0; y < 256; ++y)
            for (std::uint32_t x = 0; x < 256; ++x)
                PixelOf(*picture, static_cast<int>(x), static_cast<int>(y)) =
                    y << 24 | x << 16 | (255 - x) << 8 | (x ^ 0xa5);
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        PixelRuns runs(*picture);
        SurfacePtr bySdl = Surface(256, 256, format), byRuns = Surface(256, 256, format);
        for (std::uint32_t under = 0; under < 256; ++under) {
            const std::uint32_t fill = (under ^ 0x3c) << 24 | under << 16 | under << 8 | under;
            for (SDL_Surface* s : {bySdl.get(), byRuns.get()})
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x) PixelOf(*s, x, y) = fill;
            SDL_Rect to{0, 0, 256, 256};
            ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, bySdl.get(), &to), 0);
            runs.Blend(*picture, {0, 0, 256, 256}, *byRuns, {0, 0});
            ASSERT_EQ(Pixels(*bySdl), Pixels(*byRuns))
                << "under " << under << ", format " << SDL_GetPixelFormatName(format);
        }
    }
}

// Parts of a picture with clear, solid and see-through runs, placed partly outside the target
// and its clip, over a varied target.
TEST(PixelRunsTest, APartIsClippedAsSdlClipsIt) {
    std::mt19937 random(7);
    SurfacePtr picture = Surface(90, 70, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            // Runs of each kind, of varied lengths, with colours at random.
            const int band = (x * 7 + y * 3) / 11 % 3;
            const std::uint32_t alpha = band == 0 ? 0 : band == 1 ? 255 : 1 + random() % 254;
            PixelOf(*picture, x, y) = alpha << 24 | (random() & 0xffffff);
        }
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    PixelRuns runs(*picture);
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
        for (const Case& c : cases) {
            SurfacePtr bySdl = Surface(120, 100, format), byRuns = Surface(120, 100, format);
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 120; ++x) {
                    const std::uint32_t under = static_cast<std::uint32_t>(random());
                    PixelOf(*bySdl, x, y) = PixelOf(*byRuns, x, y) = under;
                }
            SDL_SetClipRect(bySdl.get(), &c.clip);
            SDL_SetClipRect(byRuns.get(), &c.clip);
            SDL_Rect part = c.part, to{c.at.x, c.at.y, 0, 0};
            ASSERT_EQ(SDL_BlitSurface(picture.get(), &part, bySdl.get(), &to), 0);
            runs.Blend(*picture, c.part, *byRuns, c.at);
            EXPECT_EQ(Pixels(*bySdl), Pixels(*byRuns))
                << "part at " << c.part.x << ", " << c.part.y << " to " << c.at.x << ", " << c.at.y
                << ", format " << SDL_GetPixelFormatName(format);
        }
}

}  // namespace
}  // namespace kb::test
