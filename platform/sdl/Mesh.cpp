/*
 * Collects triangles in local coordinates and, at a draw, hands the target a copy of them placed
 * on the canvas. The stored triangles stay as they are until cleared, so one mesh can be drawn
 * again with another matrix, offset or tint. AsCopy works the other way: from vertices already
 * placed, it tells whether six indices amount to a plain rectangle copy. It knows a quad by the
 * corner order AddQuad writes, so the two must change together.
 */
#include "platform/sdl/Mesh.h"

#include <algorithm>
#include <cmath>

namespace kb::sdl {

namespace {

// One axis of a copy: texels [s0, s1) shown over [p0, p1), cut to whole texels.
std::optional<std::pair<Vec2, Vec2>> CopyAxis(float s0, float s1, float p0, float p1) {
    // A hair of tolerance so that edges computed as 0.9999 of a texel stay whole.
    constexpr float kSlack = 1e-3f;
    // Texels 0.5 to 4.5 over pixels 0 to 8 give w0 = 1 and w1 = 4: three texels, landing at pixel
    // 1 with a width of 6.
    float w0 = std::ceil(s0 - kSlack), w1 = std::floor(s1 + kSlack);
    // Without one whole texel there is nothing to copy; this also catches s0 == s1 before the
    // division.
    if (w1 <= w0) return std::nullopt;
    float k = (p1 - p0) / (s1 - s0);
    return std::pair{Vec2{w0, w1 - w0}, Vec2{p0 + (w0 - s0) * k, (w1 - w0) * k}};
}

}  // namespace

std::optional<Mesh::Copy> Mesh::AsCopy(std::span<const DrawTarget::Vertex> v,
                                       std::span<const int> indices, std::size_t first,
                                       std::optional<Vec2> texels) {
    if (first + 6 > indices.size()) return std::nullopt;
    int b = indices[first];
    const int quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    if (b < 0 || static_cast<std::size_t>(b) + 4 > v.size() ||
        !std::equal(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(first)))
        return std::nullopt;
    // Edges must match exactly, so a slightly turned quad is refused; the strict comparisons
    // refuse mirrored and empty ones.
    auto upright = [&](auto at) {
        Vec2 tl = at(b), tr = at(b + 1), br = at(b + 2), bl = at(b + 3);
        return tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tr.x > tl.x &&
               bl.y > tl.y;
    };
    const auto &tl = v[b], &br = v[b + 2];
    Rect quadRect{tl.position.x, tl.position.y, br.position.x - tl.position.x,
                  br.position.y - tl.position.y};
    if (!upright([&](int i) { return v[i].position; })) return std::nullopt;
    if (!texels) return Copy{{0, 0, 1, 1}, quadRect};
    if (!upright([&](int i) { return v[i].uv; })) return std::nullopt;
    auto x = CopyAxis(tl.uv.x * texels->x, br.uv.x * texels->x, tl.position.x, br.position.x);
    auto y = CopyAxis(tl.uv.y * texels->y, br.uv.y * texels->y, tl.position.y, br.position.y);
    if (!x || !y) return std::nullopt;
    return Copy{{x->first.x, y->first.x, x->first.y, y->first.y},
                {x->second.x, y->second.x, x->second.y, y->second.y}};
}

void Mesh::Clear() {
    positions_.clear();
    uvs_.clear();
    indices_.clear();
}

int Mesh::AddVertex(Vec2 position, Vec2 uv) {
    positions_.push_back(position);
    uvs_.push_back(uv);
    return static_cast<int>(positions_.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void Mesh::AddQuad(const Rect& p, const Rect& uv) {
    if (p.w <= 0 || p.h <= 0) return;
    int tl = AddVertex({p.x, p.y}, {uv.x, uv.y});
    int tr = AddVertex({p.x + p.w, p.y}, {uv.x + uv.w, uv.y});
    int br = AddVertex({p.x + p.w, p.y + p.h}, {uv.x + uv.w, uv.y + uv.h});
    int bl = AddVertex({p.x, p.y + p.h}, {uv.x, uv.y + uv.h});
    AddTriangle(tl, tr, br);
    AddTriangle(tl, br, bl);
}

void Mesh::Draw(DrawTarget& target, const DrawTarget::Texture* texture, const Affine& world,
                Vec2 offset, Color color) {
    // Below half a step of 8-bit alpha nothing would show.
    if (indices_.empty() || color.a * 255.0f < 0.5f) return;
    placed_.resize(positions_.size());
    // The offset is added before the matrix, so it turns and scales with the node.
    for (std::size_t i = 0; i < positions_.size(); ++i)
        placed_[i] = {world.Apply(positions_[i] + offset), uvs_[i]};
    target.Draw(texture, placed_, indices_, color);
}

}  // namespace kb::sdl
