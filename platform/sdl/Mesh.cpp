#include "platform/sdl/Mesh.h"

namespace kb::sdl {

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
    for (std::size_t i = 0; i < positions_.size(); ++i)
        placed_[i] = {world.Apply(positions_[i] + offset), uvs_[i]};
    target.Draw(texture, placed_, indices_, color);
}

}  // namespace kb::sdl
