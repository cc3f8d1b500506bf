#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kb::sdl {

// A picture's rows as runs of clear, solid and see-through pixels (32-bit, alpha in the top
// byte), so that blending it skips what shows nothing and copies what hides everything under it.
// Most of the game's pictures are solid but for their rounded or soft edges: SDL's blend looks at
// every pixel of them one by one.
class PixelRuns {
public:
    // The runs of `picture` as its pixels are now.
    explicit PixelRuns(const SDL_Surface& picture);

    // Blends `part` of `picture` (the surface these runs were made from), tinted by `tint`, onto
    // `target` with its top left at `at`, within the target's clip rectangle: pixel for pixel what
    // SDL_BlitSurface does for a picture in SDL_BLENDMODE_BLEND with that colour and alpha
    // modulation between two 32-bit surfaces with the same colour masks.
    void Blend(const SDL_Surface& picture, SDL_Rect part, SDL_Surface& target, SDL_Point at,
               SDL_Color tint = {255, 255, 255, 255}) const;

    // Copies `part` of an opaque picture onto `target` as Blend places it: pixel for pixel what
    // SDL_BlitSurface does for a picture in SDL_BLENDMODE_NONE without modulation.
    static void Replace(const SDL_Surface& picture, SDL_Rect part, SDL_Surface& target,
                        SDL_Point at);

private:
    enum class Kind : std::uint8_t { Clear, Solid, SeeThrough };
    struct Run {
        std::uint32_t length;
        Kind kind;
    };

    // Calls `draw(kind, in, out, length)` for each run of a row's pixels [from, to), `in` its first
    // pixel and `out` where it goes; `out` receives pixel `from` first.
    template <class Draw>
    void EachRun(int row, const std::uint32_t* in, int from, int to, std::uint32_t* out,
                 const Draw& draw) const;

    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_;  // each row's first run, then the end of the last
};

}  // namespace kb::sdl
