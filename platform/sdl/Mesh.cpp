#include "platform/sdl/Mesh.h"

#include <SDL.h>

#include <algorithm>

namespace kb::sdl {

namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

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

void Mesh::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const Affine& world, Vec2 offset,
                Color color) const {
    if (indices_.empty()) return;
    SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (c.a == 0) return;
    std::vector<SDL_Vertex> vertices(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        Vec2 p = world.Apply(positions_[i] + offset);
        vertices[i] = {{p.x, p.y}, c, {uvs_[i].x, uvs_[i].y}};
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace kb::sdl
