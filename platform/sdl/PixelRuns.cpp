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

// A pixel tinted and blended over another, as SDL's blend with colour or alpha modulation does:
// each step divided by 255 and cut to a whole byte. A target without alpha is left with none.
std::uint32_t TintedOver(std::uint32_t source, std::uint32_t target, SDL_Color tint,
                         bool targetAlpha) {
    const std::uint32_t alpha = (source >> 24) * tint.a / 255, keep = 255 - alpha;
    std::uint32_t out = targetAlpha ? (alpha + keep * (target >> 24) / 255) << 24 : 0;
    const std::uint32_t tints[3] = {tint.b, tint.g, tint.r};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = channel * 8;
        std::uint32_t s = ((source >> shift) & 0xff) * tints[channel] / 255;
        if (alpha < 255) s = s * alpha / 255;
        out |= (s + keep * ((target >> shift) & 0xff) / 255) << shift;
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

void PixelRuns::Blend(const SDL_Surface& picture, SDL_Rect part, SDL_Surface& target, SDL_Point at,
                      SDL_Color tint) const {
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
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool targetAlpha = target.format->Amask != 0;
    auto untintedRun = [](Kind kind, const std::uint32_t* in, std::uint32_t* out, int length) {
        if (kind == Kind::Solid)
            std::memcpy(out, in, static_cast<std::size_t>(length) * sizeof *out);
        else if (kind == Kind::SeeThrough)
            for (int i = 0; i < length; ++i) out[i] = Over(in[i], out[i]);
    };
    auto tintedRun = [&](Kind kind, const std::uint32_t* in, std::uint32_t* out, int length) {
        if (kind == Kind::Solid && tint.a == 255) {
            // Nothing under a solid pixel shows: its colour follows from its own alone, the same
            // along a plain stretch (a tinted panel's middle).
            std::uint32_t last = ~in[0], colour = 0;
            for (int i = 0; i < length; ++i) {
                if (in[i] != last) colour = TintedOver(last = in[i], 0, tint, targetAlpha);
                out[i] = colour;
            }
        } else if (kind != Kind::Clear) {
            for (int i = 0; i < length; ++i) out[i] = TintedOver(in[i], out[i], tint, targetAlpha);
        } else if (!targetAlpha) {  // SDL writes even these pixels, without alpha
            for (int i = 0; i < length; ++i) out[i] &= 0x00ffffff;
        }
    };
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const std::uint32_t* in = Row(picture, y + dy);
        std::uint32_t* out = Row(target, y) + shown.x;
        const int from = shown.x + dx, to = from + shown.w;
        if (untinted)
            EachRun(y + dy, in, from, to, out, untintedRun);
        else
            EachRun(y + dy, in, from, to, out, tintedRun);
    }
}

template <class Draw>
void PixelRuns::EachRun(int row, const std::uint32_t* in, int from, int to, std::uint32_t* out,
                        const Draw& draw) const {
    int x = 0;
    for (std::uint32_t r = rowStart_[row]; r < rowStart_[row + 1] && x < to; ++r) {
        const Run& run = runs_[r];
        const int begin = std::max(x, from), end = std::min(x + static_cast<int>(run.length), to);
        x += static_cast<int>(run.length);
        if (begin < end) draw(run.kind, in + begin, out + (begin - from), end - begin);
    }
}

}  // namespace kb::sdl
