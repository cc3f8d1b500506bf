#pragma once

#include <vector>

#include "engine/Math.h"
#include "platform/sdl/DrawTarget.h"

namespace kb::sdl {

// Triangles in a node's local space with texture coordinates, drawn through the node's world
// matrix so rotation, scale and turn come out exact.
class Mesh {
public:
    void Clear();
    bool empty() const { return indices_.empty(); }

    int AddVertex(Vec2 position, Vec2 uv);
    void AddTriangle(int a, int b, int c);
    // An axis-aligned rectangle with its texture rectangle.
    void AddQuad(const Rect& position, const Rect& uv);

    // Draws with every vertex moved by `offset` (local pixels) and tinted by `color`.
    void Draw(DrawTarget& target, const DrawTarget::Texture* texture, const Affine& world,
              Vec2 offset, Color color);

private:
    std::vector<Vec2> positions_;
    std::vector<Vec2> uvs_;
    std::vector<int> indices_;
    std::vector<DrawTarget::Vertex> placed_;  // reused between draws
};

}  // namespace kb::sdl
