#include "platform/sdl/RasterTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace kb::sdl {

namespace {

// A thread joined when it goes: the rows' workers all end before the picture is used. Our own, as
// the browser build's standard library lacks the joining thread of C++20.
class JoiningThread {
public:
    template <class F, class... Args>
    explicit JoiningThread(F&& f, Args&&... args)
        : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&&) = delete;
    ~JoiningThread() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// Positions are kept in 1/256 of a picture pixel, so edges are exact integers.
constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = std::int64_t{1} << kSubpixelBits;
// Far enough for any scene, near enough that edge products stay inside 64 bits.
constexpr double kFarthest = static_cast<double>(std::int64_t{1} << 29);

// floor() without the library call, for values well inside 64 bits.
std::int64_t Floor(double x) {
    auto t = static_cast<std::int64_t>(x);
    return t - (x < static_cast<double>(t));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && a < 0);
}

// a * b / 255 for bytes, rounded, without a division.
unsigned Scale(unsigned a, unsigned b) {
    unsigned t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Pixels with premultiplied alpha, RGBA bytes, row after row.
class RasterTexture final : public DrawTarget::Texture {
public:
    RasterTexture(int width, int height, std::vector<std::uint8_t> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    Vec2 size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Bilinear sample at texture coordinates (u, v), clamped to the edges, with 8-bit weights.
    void Sample(double u, double v, unsigned out[4]) const {
        std::int64_t fx = Floor(std::clamp((u * width_ - 0.5) * 256, -kFarthest, kFarthest));
        std::int64_t fy = Floor(std::clamp((v * height_ - 0.5) * 256, -kFarthest, kFarthest));
        auto left = static_cast<int>(std::clamp<std::int64_t>(fx >> 8, -1, width_));
        auto top = static_cast<int>(std::clamp<std::int64_t>(fy >> 8, -1, height_));
        unsigned tx = static_cast<unsigned>(fx & 255), ty = static_cast<unsigned>(fy & 255);
        int x0 = std::clamp(left, 0, width_ - 1), x1 = std::clamp(left + 1, 0, width_ - 1);
        int y0 = std::clamp(top, 0, height_ - 1), y1 = std::clamp(top + 1, 0, height_ - 1);
        const std::uint8_t* p00 = Texel(x0, y0);
        const std::uint8_t* p10 = Texel(x1, y0);
        const std::uint8_t* p01 = Texel(x0, y1);
        const std::uint8_t* p11 = Texel(x1, y1);
        for (int i = 0; i < 4; ++i) {
            unsigned upper = p00[i] * (256 - tx) + p10[i] * tx;
            unsigned lower = p01[i] * (256 - tx) + p11[i] * tx;
            out[i] = (upper * (256 - ty) + lower * ty + 32768) >> 16;
        }
    }

private:
    const std::uint8_t* Texel(int x, int y) const {
        return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// Twice the signed area of (p, q, r): the edge function of p -> q at r.
std::int64_t Edge(std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy,
                  std::int64_t rx, std::int64_t ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
}

// Pixels exactly on an edge belong to the triangle only on its top and left edges, so two
// triangles sharing an edge cover each pixel once.
std::int64_t EdgeBias(std::int64_t dx, std::int64_t dy) {
    bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    return topLeft ? 0 : -1;
}

}  // namespace

void RasterTarget::SetView(Region region, std::uint8_t* pixels, std::size_t pitch) {
    Finish();
    view_ = region;
    clip_ = region;
    pixels_ = pixels;
    pitch_ = pitch;
}

void RasterTarget::SetMapping(double scale, Vec2 origin) {
    Finish();
    scale_ = scale;
    origin_ = origin;
}

std::array<unsigned, 4> RasterTarget::Ordered(std::array<unsigned, 4> rgba) const {
    if (order_ == Order::Bgra) std::swap(rgba[0], rgba[2]);
    return rgba;
}

std::uint8_t* RasterTarget::PixelAt(int x, int y) const {
    return pixels_ + static_cast<std::size_t>(y - view_.y) * pitch_ +
           static_cast<std::size_t>(x - view_.x) * 4;
}

std::unique_ptr<DrawTarget::Texture> RasterTarget::Upload(SDL_Surface& pixels) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(
        &pixels, order_ == Order::Bgra ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;
    std::vector<std::uint8_t> premultiplied(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::size_t>(y) * rgba->pitch;
        std::uint8_t* out = premultiplied.data() + static_cast<std::size_t>(y) * rgba->w * 4;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            for (int i = 0; i < 3; ++i)
                out[x * 4 + i] = static_cast<std::uint8_t>(Scale(p[i], p[3]));
            out[x * 4 + 3] = p[3];
        }
    }
    SDL_UnlockSurface(rgba.get());
    return std::make_unique<RasterTexture>(rgba->w, rgba->h, std::move(premultiplied));
}

void RasterTarget::Clear(Color color) {
    // What was gathered would be covered anyway.
    points_.clear();
    triangles_.clear();
    auto bytes = ClearBytes(color);
    auto ordered = Ordered({bytes[0], bytes[1], bytes[2], bytes[3]});
    const std::uint8_t fill[4] = {
        static_cast<std::uint8_t>(ordered[0]), static_cast<std::uint8_t>(ordered[1]),
        static_cast<std::uint8_t>(ordered[2]), static_cast<std::uint8_t>(ordered[3])};
    clip_ = view_;
    for (int y = view_.y; y < view_.y + view_.h; ++y) {
        std::uint8_t* p = PixelAt(view_.x, y);
        for (int x = 0; x < view_.w; ++x, p += 4) std::copy(fill, fill + 4, p);
    }
}

void RasterTarget::Clip(const std::optional<Rect>& clip) {
    clip_ = view_;
    if (!clip) return;
    int x0 = static_cast<int>(std::floor(clip->x * scale_ + origin_.x));
    int y0 = static_cast<int>(std::floor(clip->y * scale_ + origin_.y));
    int x1 = static_cast<int>(std::ceil((clip->x + clip->w) * scale_ + origin_.x));
    int y1 = static_cast<int>(std::ceil((clip->y + clip->h) * scale_ + origin_.y));
    x0 = std::max(x0, view_.x), y0 = std::max(y0, view_.y);
    x1 = std::min(x1, view_.x + view_.w), y1 = std::min(y1, view_.y + view_.h);
    clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void RasterTarget::Draw(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, Color color) {
    if (!pixels_ || clip_.w <= 0 || clip_.h <= 0) return;
    auto fixed = [](double picture) {
        return static_cast<std::int64_t>(
            std::llround(std::clamp(picture * kSubpixel, -kFarthest, kFarthest)));
    };
    auto byte = [](float c) {
        return static_cast<unsigned>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    auto tint = Ordered(
        {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)});
    Triangle triangle{{0, 0, 0}, clip_, texture, {tint[0], tint[1], tint[2], tint[3]}};
    const int base = static_cast<int>(points_.size());
    for (const Vertex& v : vertices)
        points_.push_back({fixed(v.position.x * scale_ + origin_.x),
                           fixed(v.position.y * scale_ + origin_.y), v.uv.x, v.uv.y});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) triangle.corners[k] = base + indices[i + k];
        triangles_.push_back(triangle);
    }
}

void RasterTarget::Finish() {
    if (!triangles_.empty() && pixels_) {
        // Each pixel depends only on the triangles over it, in order, so the rows can be shared
        // out freely. At most four threads unless told: a capture should not take the whole
        // machine.
        constexpr int kLeastRowsEach = 16;
        int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                 std::max(1, mostThreads_));
        threads = std::clamp(view_.h / kLeastRowsEach, 1, threads);
        auto share = [&](int t) {
            DrawRows(view_.y + view_.h * t / threads, view_.y + view_.h * (t + 1) / threads);
        };
        std::vector<JoiningThread> workers;
        int started = 1;
        try {
            for (; started < threads; ++started) workers.emplace_back(share, started);
        } catch (const std::system_error&) {
            // No more threads to be had: this one draws the rest.
        }
        for (int t = started; t < threads; ++t) share(t);
        share(0);
    }  // the workers join here
    points_.clear();
    triangles_.clear();
}

void RasterTarget::DrawRows(int rowBegin, int rowEnd) const {
    for (const Triangle& triangle : triangles_) DrawTriangle(triangle, rowBegin, rowEnd);
}

void RasterTarget::DrawTriangle(const Triangle& triangle, int rowBegin, int rowEnd) const {
    const Point* a = &points_[triangle.corners[0]];
    const Point* b = &points_[triangle.corners[1]];
    const Point* c = &points_[triangle.corners[2]];
    const Region& clip = triangle.clip;
    const unsigned* tint = triangle.tint;
    std::int64_t area = Edge(a->x, a->y, b->x, b->y, c->x, c->y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // Pixel centres inside the bounding box, within the clip.
    std::int64_t minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
    std::int64_t minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
    std::int64_t half = kSubpixel / 2;
    int x0 = static_cast<int>(std::max<std::int64_t>(clip.x, -FloorDiv(half - minX, kSubpixel)));
    int y0 = static_cast<int>(
        std::max<std::int64_t>(std::max(clip.y, rowBegin), -FloorDiv(half - minY, kSubpixel)));
    int x1 = static_cast<int>(
        std::min<std::int64_t>(clip.x + clip.w - 1, FloorDiv(maxX - half, kSubpixel)));
    int y1 = static_cast<int>(std::min<std::int64_t>(std::min(clip.y + clip.h, rowEnd) - 1,
                                                     FloorDiv(maxY - half, kSubpixel)));
    if (x0 > x1 || y0 > y1) return;

    // Edges opposite a, b and c, as E(x, y) = A x + B y + C over fixed-point pixel centres.
    const Point* from[3] = {b, c, a};
    const Point* to[3] = {c, a, b};
    std::int64_t stepX[3], bias[3];
    for (int e = 0; e < 3; ++e) {
        std::int64_t dx = to[e]->x - from[e]->x, dy = to[e]->y - from[e]->y;
        stepX[e] = -dy * kSubpixel;
        bias[e] = EdgeBias(dx, dy);
    }
    // Texture coordinates as planes over whole pixel numbers, worked out afresh at each pixel.
    double du[3] = {0, 0, 0}, dv[3] = {0, 0, 0};  // per x, per y, at pixel (0, 0)
    const auto* sampled = static_cast<const RasterTexture*>(triangle.texture);
    if (sampled) {
        const Point* corner[3] = {a, b, c};
        for (int e = 0; e < 3; ++e) {
            double ex = static_cast<double>(-(to[e]->y - from[e]->y));
            double ey = static_cast<double>(to[e]->x - from[e]->x);
            double e0 = static_cast<double>(
                Edge(from[e]->x, from[e]->y, to[e]->x, to[e]->y, kSubpixel / 2, kSubpixel / 2));
            double weights[3] = {ex * kSubpixel, ey * kSubpixel, e0};
            for (int i = 0; i < 3; ++i) {
                du[i] += weights[i] * corner[e]->u / static_cast<double>(area);
                dv[i] += weights[i] * corner[e]->v / static_cast<double>(area);
            }
        }
    }
    const bool opaqueFill = !sampled && tint[3] == 255;
    const bool plainTint = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    const std::uint8_t fill[4] = {static_cast<std::uint8_t>(tint[0]),
                                  static_cast<std::uint8_t>(tint[1]),
                                  static_cast<std::uint8_t>(tint[2]), 255};
    for (int y = y0; y <= y1; ++y) {
        // The run of pixels inside all three edges, exactly, from their integer values.
        std::int64_t cy = y * kSubpixel + half, cx = x0 * kSubpixel + half;
        std::int64_t first = 0, last = x1 - x0;
        for (int e = 0; e < 3 && first <= last; ++e) {
            std::int64_t w = Edge(from[e]->x, from[e]->y, to[e]->x, to[e]->y, cx, cy) + bias[e];
            if (stepX[e] > 0)
                first = std::max(first, -FloorDiv(w, stepX[e]));
            else if (stepX[e] < 0)
                last = std::min(last, FloorDiv(w, -stepX[e]));
            else if (w < 0)
                last = -1;
        }
        if (first > last) continue;
        std::uint8_t* dst = PixelAt(x0 + static_cast<int>(first), y);
        for (int x = x0 + static_cast<int>(first); x <= x0 + last; ++x, dst += 4) {
            if (opaqueFill) {
                std::copy(fill, fill + 4, dst);
                continue;
            }
            unsigned src[4] = {tint[0], tint[1], tint[2], tint[3]};
            if (sampled) {
                unsigned texel[4];
                sampled->Sample(du[0] * x + du[1] * y + du[2], dv[0] * x + dv[1] * y + dv[2],
                                texel);
                if (texel[3] == 0) continue;  // premultiplied: nothing of it shows
                for (int i = 0; i < 4; ++i)
                    src[i] = plainTint ? texel[i] : Scale(texel[i], tint[i]);
            }
            unsigned keep = 255 - src[3];
            for (int i = 0; i < 4; ++i)
                dst[i] = static_cast<std::uint8_t>(std::min(255u, src[i] + Scale(dst[i], keep)));
        }
    }
}

}  // namespace kb::sdl
