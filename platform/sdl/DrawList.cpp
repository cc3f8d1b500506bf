#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "platform/sdl/Mesh.h"

namespace kb::sdl {

namespace {

// Past a few areas, drawing them one by one costs more than their overlaps save.
constexpr std::size_t kMostAreas = 4;
// Past this share of the canvas, one area over everything is as cheap.
constexpr float kWholeShare = 0.6f;

// How far inside its rectangle an opaque draw surely sets every pixel, in surface pixels, whatever
// the rounding of its edges.
constexpr double kCoverMargin = 2;
// An opaque draw is worth starting from when it covers this share of an area.
constexpr float kCoverShare = 0.5f;
// Areas left around opaque draws are painted looking for opaque draws this many times more.
constexpr int kCoverDepth = 2;

std::uint64_t Mix(std::uint64_t hash, const void* bytes, std::size_t size) {
    // FNV-1a over whole 8-byte words, each spread by a xorshift: a frame's draws are hashed every
    // frame, and byte by byte that cost more than drawing what changed.
    auto* p = static_cast<const unsigned char*>(bytes);
    auto step = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    };
    for (; size >= 8; p += 8, size -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        step(word);
    }
    if (size > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, size);
        step(word | std::uint64_t{size} << 56);
    }
    return hash;
}

// Outwards to whole pixels, as clips are applied.
Rect Snapped(const Rect& r) {
    float x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !Intersection(a, b).Empty();
}

// Whole pixels inside a rectangle, `margin` from its edges.
Rect Inside(const Rect& r, float margin) {
    float x0 = std::ceil(r.x + margin), y0 = std::ceil(r.y + margin);
    float x1 = std::floor(r.x + r.w - margin), y1 = std::floor(r.y + r.h - margin);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The canvas pixels a draw sets whatever is under them: an opaque texture (or plain colour)
// drawn at full alpha in quads that tile one rectangle. Empty for anything else.
Rect CoverOf(const DrawTarget::Texture* texture, std::span<const DrawTarget::Vertex> vertices,
             std::span<const int> indices, Color color, const std::optional<Rect>& clip) {
    if (color.a < 1 || (texture && !texture->opaque()) || indices.size() % 6 != 0) return {};
    std::vector<Rect> quads;
    for (std::size_t at = 0; at < indices.size(); at += 6) {
        auto copy = Mesh::AsCopy(vertices, indices, at,
                                 texture ? std::optional<Vec2>(texture->size()) : std::nullopt);
        if (!copy) return {};
        quads.push_back(copy->destination);
    }
    Rect box = quads.front();
    float area = 0;
    for (const Rect& q : quads) {
        box = Bounding(box, q);
        area += q.Area();
    }
    // Tiles that do not overlap and add up to their box leave no hole in it.
    for (std::size_t i = 0; i < quads.size(); ++i)
        for (std::size_t j = i + 1; j < quads.size(); ++j)
            if (Intersection(quads[i], quads[j]).Area() > 1e-3f) return {};
    if (std::fabs(area - box.Area()) > 1e-3f * box.Area()) return {};
    return clip ? Intersection(box, *clip) : box;
}

// The parts of `area` outside `core`, which lies within it: up to four strips.
std::vector<Rect> Around(const Rect& area, const Rect& core) {
    float right = core.x + core.w, bottom = core.y + core.h;
    std::vector<Rect> strips{
        {area.x, area.y, area.w, core.y - area.y},
        {area.x, bottom, area.w, area.y + area.h - bottom},
        {area.x, core.y, core.x - area.x, core.h},
        {right, core.y, area.x + area.w - right, core.h},
    };
    std::erase_if(strips, [](const Rect& r) { return r.Empty(); });
    return strips;
}

// Joins overlapping areas, then the pairs that waste least until few are left.
std::vector<Rect> Merged(std::vector<Rect> areas, Rect canvas) {
    std::erase_if(areas, [](const Rect& r) { return r.Empty(); });
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !joined; ++j)
                if (Overlap(areas[i], areas[j])) {
                    areas[i] = Bounding(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    while (areas.size() > kMostAreas) {
        std::size_t bestI = 0, bestJ = 1;
        float bestWaste = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                float waste =
                    Bounding(areas[i], areas[j]).Area() - areas[i].Area() - areas[j].Area();
                if (waste < bestWaste) bestWaste = waste, bestI = i, bestJ = j;
            }
        areas[bestI] = Bounding(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    float total = 0;
    for (const Rect& r : areas) total += r.Area();
    if (total > kWholeShare * canvas.Area()) return {canvas};
    return areas;
}

// Marks the longest run of `matches` that keeps increasing; the others become -1, as drawing
// them in another order could change the pixels where they overlap.
void KeepLongestInOrder(std::vector<int>& matches) {
    std::vector<int> tails;                         // positions ending the best run of each length
    std::vector<int> previous(matches.size(), -1);  // the position before it in its run
    for (int i = 0; i < static_cast<int>(matches.size()); ++i) {
        if (matches[i] < 0) continue;
        auto at = std::lower_bound(tails.begin(), tails.end(), matches[i],
                                   [&](int pos, int value) { return matches[pos] < value; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(matches.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i]) kept[i] = true;
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (!kept[i]) matches[i] = -1;
}

}  // namespace

void DrawList::Reset(Color color) {
    clear_ = color;
    draws_.clear();
    vertices_.clear();
    indices_.clear();
    hashes_.clear();
    covers_.clear();
}

void DrawList::Add(const DrawTarget::Texture* texture, std::span<const DrawTarget::Vertex> vertices,
                   std::span<const int> indices, Color color, const std::optional<Rect>& clip) {
    if (vertices.empty() || indices.empty()) return;
    Draw d{texture,
           color,
           clip,
           static_cast<std::uint32_t>(vertices_.size()),
           static_cast<std::uint32_t>(vertices.size()),
           static_cast<std::uint32_t>(indices_.size()),
           static_cast<std::uint32_t>(indices.size()),
           {}};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const auto& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    d.bounds = {x0, y0, x1 - x0, y1 - y0};
    if (clip) d.bounds = Intersection(d.bounds, Snapped(*clip));
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    draws_.push_back(d);
}

bool DrawList::Same(const Draw& a, const DrawList& other, const Draw& b) const {
    if (a.texture != b.texture || !(a.color == b.color) || a.clip != b.clip ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    // Bit for bit: the same bits draw the same pixels.
    return std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                       a.vertexCount * sizeof(DrawTarget::Vertex)) == 0 &&
           std::equal(&indices_[a.firstIndex], &indices_[a.firstIndex] + a.indexCount,
                      &other.indices_[b.firstIndex]);
}

void DrawList::Replay(DrawTarget& target, const std::optional<Rect>& area, std::size_t from,
                      std::size_t to) const {
    std::optional<Rect> applied;
    target.Clip(applied);
    for (std::size_t i = from; i < to; ++i) {
        const Draw& d = draws_[i];
        std::optional<Rect> clip = d.clip;
        if (area) {
            if (!Overlap(d.bounds, *area)) continue;
            clip = clip ? Intersection(*clip, *area) : *area;
        }
        if (clip != applied) target.Clip(applied = clip);
        target.Draw(d.texture, {&vertices_[d.firstVertex], d.vertexCount},
                    {&indices_[d.firstIndex], d.indexCount}, d.color);
    }
    if (applied) target.Clip(std::nullopt);
}

const std::vector<Rect>& DrawList::Covers() const {
    // Worked out for the frames that differ from the last one only, not for every frame.
    if (covers_.size() == draws_.size()) return covers_;
    covers_.clear();
    for (const Draw& d : draws_)
        covers_.push_back(CoverOf(d.texture, {&vertices_[d.firstVertex], d.vertexCount},
                                  {&indices_[d.firstIndex], d.indexCount}, d.color, d.clip));
    return covers_;
}

float DrawList::CoverMargin(double scale) {
    return scale > 0 ? static_cast<float>(std::ceil(kCoverMargin / scale))
                     : std::numeric_limits<float>::infinity();
}

void DrawList::Paint(SurfaceTarget& target, const Rect& area) const {
    Covers();
    Paint(target, area, CoverMargin(target.scale()), draws_.size(), kCoverDepth);
}

void DrawList::Paint(SurfaceTarget& target, const Rect& area, float margin, std::size_t end,
                     int depth) const {
    // The topmost opaque draw over most of the area: nothing under it shows there.
    for (std::size_t i = end; depth >= 0 && i-- > 0;) {
        Rect core = Intersection(Inside(covers_[i], margin), area);
        if (core.Area() < kCoverShare * area.Area()) continue;
        Replay(target, core, i, end);
        for (const Rect& strip : Around(area, core)) Paint(target, strip, margin, end, depth - 1);
        return;
    }
    target.Fill(area, clear_);
    Replay(target, area, 0, end);
}

const std::vector<std::uint64_t>& DrawList::Hashes() const {
    if (hashes_.size() == draws_.size()) return hashes_;
    hashes_.clear();
    for (const Draw& d : draws_) {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        hash = Mix(hash, &d.texture, sizeof d.texture);
        hash = Mix(hash, &d.color, sizeof d.color);
        if (d.clip) hash = Mix(hash, &*d.clip, sizeof *d.clip);
        hash = Mix(hash, &vertices_[d.firstVertex], d.vertexCount * sizeof(DrawTarget::Vertex));
        hash = Mix(hash, &indices_[d.firstIndex], d.indexCount * sizeof(int));
        hashes_.push_back(hash);
    }
    return hashes_;
}

std::vector<int> DrawList::Matches(const DrawList& before, const DrawList& after) {
    const std::vector<std::uint64_t>& beforeHashes = before.Hashes();
    const std::vector<std::uint64_t>& afterHashes = after.Hashes();
    std::unordered_map<std::uint64_t, std::vector<int>> byHash;
    for (int j = 0; j < static_cast<int>(before.draws_.size()); ++j)
        byHash[beforeHashes[j]].push_back(j);
    std::vector<bool> taken(before.draws_.size(), false);
    std::vector<int> matches(after.draws_.size(), -1);
    for (std::size_t i = 0; i < after.draws_.size(); ++i) {
        auto bucket = byHash.find(afterHashes[i]);
        if (bucket == byHash.end()) continue;
        for (int j : bucket->second)
            if (!taken[j] && after.Same(after.draws_[i], before, before.draws_[j])) {
                taken[j] = true;
                matches[i] = j;
                break;
            }
    }
    KeepLongestInOrder(matches);
    return matches;
}

bool DrawList::SameOn(const SurfaceTarget* surface, const Draw& a, const DrawList& other,
                      const Draw& b) const {
    if (Same(a, other, b)) return true;
    auto print = [](const DrawList& list, const Draw& d, const SurfaceTarget& target) {
        return target.Footprint(d.texture, {&list.vertices_[d.firstVertex], d.vertexCount},
                                {&list.indices_[d.firstIndex], d.indexCount}, d.color, d.clip);
    };
    return surface && print(*this, a, *surface) == print(other, b, *surface);
}

bool DrawList::PairInPlace(const DrawList& before, const DrawList& after,
                           const SurfaceTarget* surface, std::vector<bool>& keptBefore,
                           std::vector<bool>& keptAfter) {
    const std::size_t count = after.draws_.size();
    if (before.draws_.size() != count) return false;
    std::size_t misses = 0;
    keptBefore.assign(count, true);
    for (std::size_t i = 0; i < count; ++i)
        if (!after.SameOn(surface, after.draws_[i], before, before.draws_[i])) {
            keptBefore[i] = false;
            // Past a few, a draw added or taken away has likely moved the rest along.
            if (++misses > std::max<std::size_t>(kMostAreas, count / 8)) return false;
        }
    keptAfter = keptBefore;
    return true;
}

std::vector<Rect> DrawList::ChangedAreas(const std::vector<bool>& kept, float margin) const {
    // The kept draws that hide what is under them, topmost first.
    std::vector<std::pair<std::size_t, Rect>> hiding;
    const std::vector<Rect>& covers = Covers();
    for (std::size_t k = draws_.size(); k-- > 0;)
        if (kept[k])
            if (Rect core = Inside(covers[k], margin); !core.Empty()) hiding.emplace_back(k, core);
    std::vector<Rect> areas;
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        if (kept[i]) continue;
        Rect pixels = Snapped(draws_[i].bounds);
        bool hidden = std::any_of(hiding.begin(), hiding.end(), [&](const auto& h) {
            return h.first > i && Intersection(h.second, pixels) == pixels;
        });
        if (!hidden) areas.push_back(draws_[i].bounds);
    }
    return areas;
}

std::vector<Rect> DrawList::Damage(const DrawList& before, const DrawList& after, Rect canvas,
                                   double scale, const SurfaceTarget* surface) {
    if (!(before.clear_ == after.clear_)) return {canvas};
    // Any pairing of equal draws that keeps their order will do. A frame at rest or with a few
    // things moving repeats the last one draw for draw, place for place; otherwise the longest
    // run of equal draws in order is found.
    std::vector<bool> keptBefore, keptAfter;
    if (!PairInPlace(before, after, surface, keptBefore, keptAfter)) {
        std::vector<int> matches = Matches(before, after);
        keptBefore.assign(before.draws_.size(), false);
        keptAfter.assign(after.draws_.size(), false);
        for (std::size_t i = 0; i < matches.size(); ++i)
            if (matches[i] >= 0) keptBefore[matches[i]] = keptAfter[i] = true;
    }
    if (std::find(keptAfter.begin(), keptAfter.end(), false) == keptAfter.end() &&
        std::find(keptBefore.begin(), keptBefore.end(), false) == keptBefore.end())
        return {};
    // A change under a kept opaque draw shows in neither frame.
    const float margin = CoverMargin(scale);
    std::vector<Rect> areas = after.ChangedAreas(keptAfter, margin);
    for (const Rect& r : before.ChangedAreas(keptBefore, margin)) areas.push_back(r);
    for (Rect& r : areas) {
        r = Intersection(r, canvas);
        if (!r.Empty()) r = Snapped(r);
    }
    return Merged(std::move(areas), canvas);
}

}  // namespace kb::sdl
