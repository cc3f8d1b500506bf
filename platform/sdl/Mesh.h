#pragma once

#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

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
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const Affine& world, Vec2 offset,
              Color color) const;

private:
    std::vector<Vec2> positions_;
    std::vector<Vec2> uvs_;
    std::vector<int> indices_;
};

}  // namespace kb::sdl
