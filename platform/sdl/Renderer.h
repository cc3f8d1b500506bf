#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/Node.h"
#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/TextCache.h"

namespace kb {
class Engine;
class Image;
class Outline;
class Text;
}  // namespace kb

namespace kb::sdl {

// Draws every scene of an engine onto a draw target, in canvas pixels. Scenes go back to front in
// load order, nodes in sibling order. Textures are cached for this target; a picture's is dropped
// once it has not been drawn for a while, so that screens left behind do not keep their pictures.
class Renderer {
public:
    // Colour around and behind the canvas.
    static constexpr Color kBackdrop{0.09f, 0.08f, 0.1f, 1};

    explicit Renderer(DrawTarget& target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Fills the whole target with the backdrop.
    void Clear();
    void Draw(const Engine& engine);

private:
    // An active node placed at `at`; `parentAlpha` is the canvas-group fade over its parent.
    // Placements are carried down the tree so that each node's is worked out once a frame.
    void DrawNode(const Node& node, const Node::Placement& at, std::optional<Rect> clip,
                  float parentAlpha);
    void DrawImage(const Node& node, const Node::Placement& at, const Image& image,
                   const Outline* outline, float alpha);
    void DrawText(const Node& node, const Node::Placement& at, const Text& text,
                  const Outline* outline, float alpha);
    void Submit(const Node::Placement& at, const DrawTarget::Texture* texture,
                const Outline* outline, Color color);
    const DrawTarget::Texture* SpriteTexture(const Image& image);
    void ApplyClip(const std::optional<Rect>& clip);

    // Lets go of the pictures not drawn for a while; they are loaded again when next drawn.
    void DropUnusedSprites();

    struct SpriteEntry {
        std::unique_ptr<DrawTarget::Texture> texture;  // null when the picture could not be loaded
        std::int64_t lastUsed = 0;
    };

    DrawTarget& target_;
    std::unordered_map<std::string, SpriteEntry> sprites_;
    std::int64_t frame_ = 0;
    TextCache text_;
    Mesh mesh_;
    std::optional<Rect> appliedClip_;
};

}  // namespace kb::sdl
