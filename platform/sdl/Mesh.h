#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "platform/sdl/DrawTarget.h"

namespace kb::sdl {

// Triangles in a node's local space with texture coordinates, drawn through the node's world
// matrix so rotation, scale and turn come out exact.
class Mesh {
public:
    // Two triangles as AddQuad makes them, upright and unflipped, seen as a copy of a texture
    // rectangle: `source` in texels with whole-texel edges (rounded inwards), `destination` in
    // canvas pixels, where those texels land.
    struct Copy {
        Rect source;
        Rect destination;
    };
    // The copy that the six indices starting at `first` draw, or nothing when they are not such a
    // quad. Without texels (no texture) the source is the texture rectangle and the destination
    // the quad.
    static std::optional<Copy> AsCopy(std::span<const DrawTarget::Vertex> vertices,
                                      std::span<const int> indices, std::size_t first,
                                      std::optional<Vec2> texels);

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
