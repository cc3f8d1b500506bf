#include "platform/sdl/PixelRuns.h"

#include <algorithm>
#include <cstring>
#include <optional>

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
// Red and blue are worked out side by side, each in its own 16 bits.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    constexpr std::uint32_t kRedBlue = 0x00ff00ff;
    const std::uint32_t alpha = source >> 24, keep = 255 - alpha;
    const std::uint32_t redBlue = (((source & kRedBlue) * alpha) >> 8 & kRedBlue) +
                                  (((target & kRedBlue) * keep) >> 8 & kRedBlue);
    const std::uint32_t green =
        (((source >> 8) & 0xff) * alpha >> 8) + (((target >> 8) & 0xff) * keep >> 8);
    const std::uint32_t opacity = (alpha * 255 >> 8) + ((target >> 24) * keep >> 8);
    return opacity << 24 | green << 8 | redBlue;
}

// A tint's products with every byte, divided by 255 as SDL divides them.
struct TintTable {
    explicit TintTable(SDL_Color tint) {
        for (std::uint32_t v = 0; v < 256; ++v) {
            red[v] = static_cast<std::uint8_t>(v * tint.r / 255);
            green[v] = static_cast<std::uint8_t>(v * tint.g / 255);
            blue[v] = static_cast<std::uint8_t>(v * tint.b / 255);
            alpha[v] = static_cast<std::uint8_t>(v * tint.a / 255);
        }
    }
    std::uint8_t red[256], green[256], blue[256], alpha[256];
};

// n / 255 for each of two 16-bit lanes of at most 255 * 255, as SDL's division rounds it.
std::uint32_t DivideBy255(std::uint32_t lanes) {
    constexpr std::uint32_t kLow = 0x00ff00ff;
    return (lanes + 0x00010001 + ((lanes >> 8) & kLow)) >> 8 & kLow;
}

// A pixel tinted and blended over another, as SDL's blend with colour or alpha modulation does:
// each step divided by 255 and cut to a whole byte. A target without alpha is left with none.
// Red and blue are worked out side by side, as in Over.
std::uint32_t TintedOver(std::uint32_t source, std::uint32_t target, const TintTable& tint,
                         bool targetAlpha) {
    const std::uint32_t alpha = tint.alpha[source >> 24], keep = 255 - alpha;
    std::uint32_t redBlue =
        std::uint32_t{tint.red[(source >> 16) & 0xff]} << 16 | tint.blue[source & 0xff];
    std::uint32_t green = tint.green[(source >> 8) & 0xff];
    if (alpha < 255) {
        redBlue = DivideBy255(redBlue * alpha);
        green = green * alpha / 255;
    }
    redBlue += DivideBy255((target & 0x00ff00ff) * keep);
    green += keep * ((target >> 8) & 0xff) / 255;
    const std::uint32_t opacity = targetAlpha ? (alpha + keep * (target >> 24) / 255) << 24 : 0;
    return opacity | green << 8 | redBlue;
}

// Where a part of a picture lands on a target, clipped as SDL_BlitSurface clips it: the part to
// the picture, then to the target's clip rectangle.
struct Placed {
    SDL_Rect shown;  // target pixels
    int dx, dy;      // picture pixel minus target pixel
};

std::optional<Placed> Place(const SDL_Surface& picture, SDL_Rect part, const SDL_Surface& target,
                            SDL_Point at) {
    const SDL_Rect whole{0, 0, picture.w, picture.h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&part, &whole, &inside)) return std::nullopt;
    at.x += inside.x - part.x;
    at.y += inside.y - part.y;
    const SDL_Rect placed{at.x, at.y, inside.w, inside.h};
    Placed out{};
    if (!SDL_IntersectRect(&placed, &target.clip_rect, &out.shown)) return std::nullopt;
    out.dx = inside.x - at.x;
    out.dy = inside.y - at.y;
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

void PixelRuns::Replace(const SDL_Surface& picture, SDL_Rect part, SDL_Surface& target,
                        SDL_Point at) {
    const std::optional<Placed> p = Place(picture, part, target, at);
    if (!p) return;
    const SDL_Rect& shown = p->shown;
    const bool targetAlpha = target.format->Amask != 0;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const std::uint32_t* in = Row(picture, y + p->dy) + shown.x + p->dx;
        std::uint32_t* out = Row(target, y) + shown.x;
        if (targetAlpha)
            std::memcpy(out, in, static_cast<std::size_t>(shown.w) * sizeof *out);
        else  // SDL copies into a target without alpha without it
            for (int i = 0; i < shown.w; ++i) out[i] = in[i] & 0x00ffffff;
    }
}

void PixelRuns::Blend(const SDL_Surface& picture, SDL_Rect part, SDL_Surface& target, SDL_Point at,
                      SDL_Color tint) const {
    const std::optional<Placed> p = Place(picture, part, target, at);
    if (!p) return;
    const SDL_Rect& shown = p->shown;
    const int dx = p->dx, dy = p->dy;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool targetAlpha = target.format->Amask != 0;
    auto untintedRun = [](Kind kind, const std::uint32_t* in, std::uint32_t* out, int length) {
        if (kind == Kind::Solid)
            std::memcpy(out, in, static_cast<std::size_t>(length) * sizeof *out);
        else if (kind == Kind::SeeThrough)
            for (int i = 0; i < length; ++i) out[i] = Over(in[i], out[i]);
    };
    std::optional<TintTable> tints;
    if (!untinted) tints.emplace(tint);
    auto tintedRun = [&](Kind kind, const std::uint32_t* in, std::uint32_t* out, int length) {
        const TintTable& table = *tints;
        if (kind == Kind::Solid && tint.a == 255) {
            // Nothing under a solid pixel shows: its colour follows from its own alone.
            const std::uint32_t opacity = targetAlpha ? 0xff000000u : 0;
            for (int i = 0; i < length; ++i)
                out[i] = opacity | table.red[(in[i] >> 16) & 0xff] << 16 |
                         table.green[(in[i] >> 8) & 0xff] << 8 | table.blue[in[i] & 0xff];
        } else if (kind != Kind::Clear) {
            for (int i = 0; i < length; ++i) out[i] = TintedOver(in[i], out[i], table, targetAlpha);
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
