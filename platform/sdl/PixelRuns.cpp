#include "platform/sdl/PixelRuns.h"

#include <algorithm>
#include <cstring>

namespace kb::sdl {

namespace {

const std::uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// One see-through pixel over another, rounded as SDL's own blend of 32-bit pixels does: each
// byte of both scaled and cut to whole bytes before they are added, the alpha byte taken whole.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t alpha = source >> 24, keep = 255 - alpha;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t weight = shift == 24 ? 255 : alpha;
        const std::uint32_t s = (source >> shift) & 0xff, t = (target >> shift) & 0xff;
        out |= (((s * weight) >> 8) + ((t * keep) >> 8)) << shift;
    }
    return out;
}

}  // namespace

PixelRuns::PixelRuns(const SDL_Surface& picture) {
    rowStart_.reserve(static_cast<std::size_t>(picture.h) + 1);
    for (int y = 0; y < picture.h; ++y) {
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const std::uint32_t* row = Row(picture, y);
        for (int x = 0; x < picture.w;) {
            const std::uint32_t alpha = row[x] >> 24;
            const Kind kind = alpha == 0     ? Kind::Clear
                              : alpha == 255 ? Kind::Solid
                                             : Kind::SeeThrough;
            int end = x + 1;
            if (kind == Kind::SeeThrough)
                while (end < picture.w && (row[end] >> 24) != 0 && (row[end] >> 24) != 255) ++end;
            else
                while (end < picture.w && (row[end] >> 24) == alpha) ++end;
            runs_.push_back({static_cast<std::uint32_t>(end - x), kind});
            x = end;
        }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void PixelRuns::Blend(const SDL_Surface& picture, SDL_Rect part, SDL_Surface& target,
                      SDL_Point at) const {
    // Clipped as SDL_BlitSurface clips: the part to the picture, then to the target's clip.
    const SDL_Rect whole{0, 0, picture.w, picture.h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&part, &whole, &inside)) return;
    at.x += inside.x - part.x;
    at.y += inside.y - part.y;
    const SDL_Rect placed{at.x, at.y, inside.w, inside.h};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&placed, &target.clip_rect, &shown)) return;
    const int dx = inside.x - at.x, dy = inside.y - at.y;  // picture pixel minus target pixel
    for (int y = shown.y; y < shown.y + shown.h; ++y)
        BlendRow(y + dy, Row(picture, y + dy), shown.x + dx, shown.x + dx + shown.w,
                 Row(target, y) + shown.x);
}

void PixelRuns::BlendRow(int row, const std::uint32_t* in, int from, int to,
                         std::uint32_t* out) const {
    int x = 0;
    for (std::uint32_t r = rowStart_[row]; r < rowStart_[row + 1] && x < to; ++r) {
        const Run& run = runs_[r];
        const int begin = std::max(x, from), end = std::min(x + static_cast<int>(run.length), to);
        x += static_cast<int>(run.length);
        if (begin >= end) continue;
        std::uint32_t* o = out + (begin - from);
        if (run.kind == Kind::Solid)
            std::memcpy(o, in + begin, static_cast<std::size_t>(end - begin) * sizeof *o);
        else if (run.kind == Kind::SeeThrough)
            for (int i = begin; i < end; ++i, ++o) *o = Over(in[i], *o);
    }
}

}  // namespace kb::sdl
