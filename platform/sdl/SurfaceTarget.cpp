#include "platform/sdl/SurfaceTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/Mesh.h"

namespace kb::sdl {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// From this size on (a customer's 256 x 256 face, a full-screen background is 3.5 MiB) a picture
// that can be read again lets go of its own pixels while its scaled copies serve; smaller ones
// (buttons, icons, their slices) hold little and are scaled anew often.
constexpr int kLettableBytes = 256 * 1024;
// Drawn frames a picture read again is kept without being needed.
constexpr std::int64_t kDemandFrames = 60;
// Drawn frames a scaled copy no longer shown is kept, in case its size comes back (a pulsing
// button, a customer popping up again: most of a day's scaling is to a size shown shortly
// before), and the most such copies may hold, the oldest going first.
constexpr std::int64_t kSpareFrames = 300;
constexpr std::size_t kSpareBytes = 4 << 20;
// The copies are looked over this often, or as soon as those made since the last look hold more
// than that bound over what was shown then; then the oldest go until those not shown hold half of
// it, so that looking them over stays rare.
constexpr std::int64_t kSweepFrames = 30;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A picture's pixels in the target's format, to copy from.
SurfacePtr ToTargetFormat(SDL_Surface& pixels) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(&pixels, kFormat, 0));
}

using Whole = SurfaceTarget::Whole;

std::size_t BytesOf(const SDL_Surface& pixels) {
    return static_cast<std::size_t>(pixels.h) * static_cast<std::size_t>(pixels.pitch);
}

// A picture as a surface in the target's format, for copying, and as a RasterTarget texture for
// the few triangles that need one, made on first use.
class SurfaceTexture final : public DrawTarget::Texture {
public:
    SurfaceTexture(std::shared_ptr<Whole> whole, bool opaque, std::uint64_t serial)
        : whole_(std::move(whole)),
          size_{static_cast<float>(whole_->width), static_cast<float>(whole_->height)},
          opaque_(opaque),
          serial_(serial) {}

    // Kept here as well as in the picture: asked for every draw of every frame.
    Vec2 size() const override { return size_; }
    bool opaque() const override { return opaque_; }
    Whole& whole() const { return *whole_; }
    // Whether the picture has been drawn or cannot be read again, for good: then Prepare has
    // nothing to do for it and need not look at the picture, every frame.
    bool Settled() const {
        settled_ = settled_ || !whole_->reload || whole_->neededAt >= 0;
        return settled_;
    }
    std::uint64_t serial() const { return serial_; }
    const DrawTarget::Texture* ForTriangles(RasterTarget& target, std::int64_t frame) const {
        whole_->Drawn(frame, false);
        if (forTriangles_) return forTriangles_.get();
        if (SDL_Surface* pixels = whole_->PixelsAt(frame)) forTriangles_ = target.Upload(*pixels);
        return forTriangles_.get();
    }

private:
    std::shared_ptr<Whole> whole_;
    Vec2 size_;
    bool opaque_;
    std::uint64_t serial_;
    mutable std::unique_ptr<DrawTarget::Texture> forTriangles_;
    mutable bool settled_ = false;
};

}  // namespace

SDL_Surface* SurfaceTarget::Whole::PixelsAt(std::int64_t frame) {
    neededAt = frame;
    if (pixels || !reload) return pixels.get();
    SurfacePtr read = reload();
    if (read && read->w == width && read->h == height) pixels = ToTargetFormat(*read);
    if (!pixels) {
        // Tried once: the picture is left out rather than read again every frame.
        Log::Warning(std::string("A picture could not be read again and is left out: ") +
                     (read ? "its file changed size" : SDL_GetError()));
        reload = nullptr;
    }
    inDemand = true;
    return pixels.get();
}

void SurfaceTarget::Whole::LetGo() {
    pixels.reset();
    runs.reset();
}

void SurfaceTarget::Whole::Drawn(std::int64_t frame, bool fromPixels) {
    if (drawnAt != frame) shownWhole = false;
    drawnAt = frame;
    shownWhole = shownWhole || fromPixels;
}

namespace {

bool AllOpaque(SDL_Surface& argb) {
    if (SDL_LockSurface(&argb) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < argb.h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb.pixels) + static_cast<std::ptrdiff_t>(y) * argb.pitch);
        opaque = std::all_of(row, row + argb.w, [](Uint32 p) { return (p >> 24) == 0xff; });
    }
    SDL_UnlockSurface(&argb);
    return opaque;
}

// The texels a copy reads, as Mesh::AsCopy found them (whole numbers).
SDL_Rect Texels(const Rect& source) {
    return {static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
            static_cast<int>(source.h)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SurfaceTarget::SurfaceTarget() : triangles_(1, {}, RasterTarget::Order::Bgra) {
    // The window is drawn on the game's own thread; a frame should not take the machine.
    triangles_.SetMostThreads(1);
}

bool SurfaceTarget::CanDrawOn(const SDL_Surface& surface) {
    // Bytes blue, green, red, alpha (or unused), as the triangles are drawn.
    Uint32 f = surface.format->format;
    return SDL_BYTEORDER == SDL_LIL_ENDIAN &&
           (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888);
}

void SurfaceTarget::SetSurface(SDL_Surface* surface, double scale, Vec2 origin) {
    surface_ = surface;
    scale_ = scale;
    origin_ = origin;
    triangles_.SetMapping(scale, origin);
    if (!surface) {
        triangles_.SetView({}, nullptr, 0);
        return;
    }
    triangles_.SetView({0, 0, surface->w, surface->h}, static_cast<std::uint8_t*>(surface->pixels),
                       static_cast<std::size_t>(surface->pitch));
    Clip(std::nullopt);
}

SDL_Rect SurfaceTarget::PixelsOf(const Rect& canvas) const {
    if (!surface_) return {};
    // As RasterTarget maps its clip, so that triangles and copies share their edges.
    int x0 = static_cast<int>(std::floor(canvas.x * scale_ + origin_.x));
    int y0 = static_cast<int>(std::floor(canvas.y * scale_ + origin_.y));
    int x1 = static_cast<int>(std::ceil((canvas.x + canvas.w) * scale_ + origin_.x));
    int y1 = static_cast<int>(std::ceil((canvas.y + canvas.h) * scale_ + origin_.y));
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, surface_->w), y1 = std::min(y1, surface_->h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SurfaceTarget::EndFrame() {
    LetGoOfWholes();
    if (scaledBytes_ > shownBytes_ + kSpareBytes || frame_ % kSweepFrames == 0)
        LetGoOfSpareCopies();
    ++frame_;
}

void SurfaceTarget::LetGoOfSpareCopies() {
    std::vector<std::pair<std::int64_t, ScaledKey>> spare;  // last used, copy
    std::size_t spareBytes = 0;
    auto erase = [&](std::map<ScaledKey, Scaled>::iterator it) {
        scaledBytes_ -= BytesOf(*it->second.pixels);
        return scaled_.erase(it);
    };
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        const Scaled& scaled = it->second;
        if (frame_ - scaled.lastUsed <= 1 || KeptForItsPicture(it->first, scaled)) {
            ++it;
        } else if (frame_ - scaled.lastUsed > kSpareFrames) {
            it = erase(it);
        } else {
            spare.emplace_back(scaled.lastUsed, it->first);
            spareBytes += BytesOf(*scaled.pixels);
            ++it;
        }
    }
    shownBytes_ = scaledBytes_ - spareBytes;
    if (spareBytes <= kSpareBytes) return;
    std::sort(spare.begin(), spare.end());
    for (auto it = spare.begin(); it != spare.end() && spareBytes > kSpareBytes / 2; ++it) {
        auto copy = scaled_.find(it->second);
        spareBytes -= BytesOf(*copy->second.pixels);
        erase(copy);
    }
}

void SurfaceTarget::LetGoOfWholes() {
    for (auto it = lettable_.begin(); it != lettable_.end();) {
        std::shared_ptr<Whole> whole = it->second.lock();
        if (!whole) {
            it = lettable_.erase(it);
            continue;
        }
        // Read again, a picture is being resized (often every other frame or so): it stays
        // until a second's frames have gone by without needing it.
        whole->inDemand = whole->inDemand && frame_ - whole->neededAt < kDemandFrames;
        if (!whole->inDemand && !whole->shownWhole) whole->LetGo();
        ++it;
    }
}

bool SurfaceTarget::KeptForItsPicture(const ScaledKey& key, const Scaled& scaled) const {
    // A large picture's copies are all it has once its own pixels are let go: those its last
    // drawing used stay while the picture does, so that showing it again needs no reading.
    auto it = lettable_.find(std::get<0>(key));
    if (it == lettable_.end()) return false;
    std::shared_ptr<Whole> whole = it->second.lock();
    return whole && scaled.lastUsed == whole->drawnAt;
}

std::size_t SurfaceTarget::heldPictures() const {
    return static_cast<std::size_t>(std::count_if(lettable_.begin(), lettable_.end(), [](auto& e) {
        std::shared_ptr<Whole> whole = e.second.lock();
        return whole && whole->pixels;
    }));
}

std::unique_ptr<DrawTarget::Texture> SurfaceTarget::Upload(SDL_Surface& pixels) {
    return UploadPicture(pixels, nullptr);
}

std::unique_ptr<DrawTarget::Texture> SurfaceTarget::UploadPicture(SDL_Surface& pixels,
                                                                  Reload reload) {
    auto whole = std::make_shared<Whole>();
    whole->pixels = ToTargetFormat(pixels);
    if (!whole->pixels) return nullptr;
    whole->width = whole->pixels->w;
    whole->height = whole->pixels->h;
    bool opaque = AllOpaque(*whole->pixels);
    const std::uint64_t serial = nextSerial_++;
    if (reload && whole->pixels->h * whole->pixels->pitch >= kLettableBytes) {
        whole->reload = std::move(reload);
        lettable_.emplace(serial, whole);
    }
    return std::make_unique<SurfaceTexture>(std::move(whole), opaque, serial);
}

void SurfaceTarget::FillPixels(const SDL_Rect& pixels, Color color) {
    if (!surface_) return;
    auto b = ClearBytes(color);
    SDL_FillRect(surface_, &pixels, SDL_MapRGBA(surface_->format, b[0], b[1], b[2], b[3]));
}

void SurfaceTarget::Clear(Color color) {
    if (!surface_) return;
    FillPixels({0, 0, surface_->w, surface_->h}, color);
}

void SurfaceTarget::Fill(const Rect& area, Color color) {
    if (!surface_) return;
    FillPixels(Intersect(PixelsOf(area), clip_), color);
}

void SurfaceTarget::Clip(const std::optional<Rect>& clip) {
    triangles_.Clip(clip);
    if (!surface_) return;
    clip_ = clip ? PixelsOf(*clip) : SDL_Rect{0, 0, surface_->w, surface_->h};
    SDL_SetClipRect(surface_, &clip_);
}

SurfaceTarget::Scaled* SurfaceTarget::ScaledPicture(std::uint64_t serial, Whole& whole,
                                                    const SDL_Rect& source, int w, int h) {
    ScaledKey key{serial, source.x, source.y, source.w, source.h, w, h};
    whole.Drawn(frame_, false);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        SDL_Surface* pixels = whole.PixelsAt(frame_);
        SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat));
        if (!pixels || !out) return nullptr;
        SDL_Rect from = source;
        if (SDL_SoftStretchLinear(pixels, &from, out.get(), nullptr) != 0 &&
            SDL_SoftStretch(pixels, &from, out.get(), nullptr) != 0)
            return nullptr;
        scaledBytes_ += BytesOf(*out);
        it = scaled_.emplace(key, Scaled{std::move(out), std::nullopt}).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

SDL_Rect SurfaceTarget::CopiedTo(const Rect& destination) const {
    // Edges at the nearest whole pixels, the same wherever the copy is clipped.
    auto edge = [](double p) { return static_cast<int>(std::lround(p)); };
    int x0 = edge(destination.x * scale_ + origin_.x);
    int y0 = edge(destination.y * scale_ + origin_.y);
    int x1 = edge((destination.x + destination.w) * scale_ + origin_.x);
    int y1 = edge((destination.y + destination.h) * scale_ + origin_.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<std::int64_t> SurfaceTarget::Footprint(const Texture* texture,
                                                   std::span<const Vertex> vertices,
                                                   std::span<const int> indices, Color color,
                                                   const std::optional<Rect>& clip) const {
    // Everything Draw and the copies it makes read, in the order they read it.
    SDL_Rect pixels = clip ? PixelsOf(*clip) : SDL_Rect{};
    std::vector<std::int64_t> print{reinterpret_cast<std::intptr_t>(texture),
                                    clip.has_value(),
                                    pixels.x,
                                    pixels.y,
                                    pixels.w,
                                    pixels.h,
                                    ToByte(color.r),
                                    ToByte(color.g),
                                    ToByte(color.b),
                                    ToByte(color.a)};
    auto bitsOf = [&](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            print.push_back(-1);
            return;
        }
        const Vertex& v = vertices[static_cast<std::size_t>(index)];
        for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y}) {
            std::int32_t bits;  // libc++ 13, the browser's, has no std::bit_cast
            std::memcpy(&bits, &f, sizeof bits);
            print.push_back(bits);
        }
    };
    std::optional<Vec2> texels;
    if (texture) texels = texture->size();
    std::size_t at = 0;
    for (; at + 6 <= indices.size(); at += 6) {
        if (auto copy = Mesh::AsCopy(vertices, indices, at, texels)) {
            SDL_Rect to = CopiedTo(copy->destination);
            const Rect& from = copy->source;
            print.insert(print.end(), {1, to.x, to.y, to.w, to.h, static_cast<int>(from.x),
                                       static_cast<int>(from.y), static_cast<int>(from.w),
                                       static_cast<int>(from.h)});
            continue;
        }
        print.push_back(2);
        for (std::size_t i = at; i < at + 6; ++i) bitsOf(indices[i]);
    }
    print.push_back(3);
    for (; at < indices.size(); ++at) bitsOf(indices[at]);
    return print;
}

SDL_Surface* SurfaceTarget::White(int w, int h) {
    // Any part of it is the same white, so one surface serves every size up to its own.
    if (white_ && white_->w >= w && white_->h >= h) return white_.get();
    int width = std::max(w, white_ ? white_->w : 0), height = std::max(h, white_ ? white_->h : 0);
    white_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
    whiteRuns_.reset();
    if (!white_) return nullptr;
    SDL_FillRect(white_.get(), nullptr, 0xffffffff);
    return white_.get();
}

void SurfaceTarget::Copy(const Texture* texture, const Rect& source, const Rect& destination,
                         SDL_Color c) {
    SDL_Rect to = CopiedTo(destination);
    if (to.w <= 0 || to.h <= 0) return;
    if (!texture && c.a == 255) {
        SDL_FillRect(surface_, &to, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, 255));
        return;
    }
    if (!texture) {
        if (SDL_Surface* white = White(to.w, to.h))
            CopyPicture(*white, whiteRuns_, false, {0, 0, to.w, to.h}, to, c);
        return;
    }
    auto* t = static_cast<const SurfaceTexture*>(texture);
    SDL_Rect from = Texels(source);
    if (from.w == to.w && from.h == to.h) {
        t->whole().Drawn(frame_, true);
        if (SDL_Surface* pixels = t->whole().PixelsAt(frame_))
            CopyPicture(*pixels, t->whole().runs, t->opaque(), from, to, c);
    } else if (Scaled* scaled = ScaledPicture(t->serial(), t->whole(), from, to.w, to.h)) {
        CopyPicture(*scaled->pixels, scaled->runs, t->opaque(), {0, 0, to.w, to.h}, to, c);
    }
}

void SurfaceTarget::CopyPicture(SDL_Surface& picture, std::optional<PixelRuns>& runs, bool opaque,
                                const SDL_Rect& part, const SDL_Rect& to, SDL_Color c) {
    // An opaque picture shown as it is replaces what is under it: a plain copy.
    if (opaque && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
        PixelRuns::Replace(picture, part, *surface_, {to.x, to.y});
        return;
    }
    if (!runs) runs.emplace(picture);
    runs->Blend(picture, part, *surface_, {to.x, to.y}, c);
}

void SurfaceTarget::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices, Color color) {
    if (indices.empty()) return;
    const Texture* sampled =
        texture ? static_cast<const SurfaceTexture*>(texture)->ForTriangles(triangles_, frame_)
                : nullptr;
    if (texture && !sampled) return;
    triangles_.Draw(sampled, vertices, indices, color);
    // Drawn now, so that they stay in order with the copies.
    triangles_.Finish();
}

void SurfaceTarget::Prepare(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (!surface_ || !texture) return;
    auto* t = static_cast<const SurfaceTexture*>(texture);
    // Only a picture just read and not drawn yet, drawn as copies only.
    if (t->Settled() || indices.size() % 6 != 0) return;
    Whole& whole = t->whole();
    if (!whole.pixels) return;
    std::vector<std::pair<SDL_Rect, SDL_Rect>> copies;  // from, to
    for (std::size_t at = 0; at < indices.size(); at += 6) {
        auto copy = Mesh::AsCopy(vertices, indices, at, texture->size());
        if (!copy) return;
        SDL_Rect to = CopiedTo(copy->destination);
        SDL_Rect from = Texels(copy->source);
        if (from.w == to.w && from.h == to.h) return;  // copied from its own pixels
        if (to.w > 0 && to.h > 0) copies.emplace_back(from, to);
    }
    for (const auto& [from, to] : copies) ScaledPicture(t->serial(), whole, from, to.w, to.h);
    if (!copies.empty()) whole.LetGo();
}

void SurfaceTarget::Draw(const Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> indices, Color color) {
    if (!surface_) return;
    SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (c.a == 0) return;
    std::optional<Vec2> texels;
    if (texture) texels = texture->size();
    std::size_t pending = 0;  // the first index not drawn yet
    for (std::size_t at = 0; at + 6 <= indices.size(); at += 6) {
        auto copy = Mesh::AsCopy(vertices, indices, at, texels);
        if (!copy) continue;
        DrawTriangles(texture, vertices, indices.subspan(pending, at - pending), color);
        Copy(texture, copy->source, copy->destination, c);
        pending = at + 6;
    }
    DrawTriangles(texture, vertices, indices.subspan(pending), color);
}

}  // namespace kb::sdl
