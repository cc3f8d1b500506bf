/*
 * Draws the engine's scenes by walking their node trees, parents before children, and sending
 * meshes to a DrawTarget. Placement, clip rectangle and fade are handed down the recursion by
 * value, so a branch cannot disturb its siblings. Images and texts build their shape in the shared
 * mesh_, which Submit draws with its outline before the next graphic reuses it. Sprite textures
 * are loaded on first use and cached by name, stamped with the frame that used them, and dropped
 * after long disuse. A frame is Clear followed by Draw, whose end advances the frame count.
 */
#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Text.h"
#include "platform/sdl/ArrivingContent.h"
#include "platform/sdl/SdlHandles.h"

namespace kb::sdl {

namespace {

constexpr Rect kFullUv{0, 0, 1, 1};
// A picture not drawn for this many frames (a minute at 60 frames a second) is let go.
constexpr std::int64_t kKeepFrames = 3600;
constexpr std::int64_t kSweepFrames = 60;

// What a node's components do to its own pictures and its children, found in one look.
struct NodeEffects {
    float alpha;  // the canvas-group fade, its parents' included
    const Outline* outline = nullptr;
    bool masks = false;
};

NodeEffects EffectsOf(const Node& node, float parentAlpha) {
    NodeEffects effects{parentAlpha};
    if (!node.HasRole(kCanvasGroupRole | kOutlineRole | kRectMaskRole)) return effects;
    bool grouped = false;  // only a node's first canvas group counts
    for (auto& c : node.components()) {
        const std::uint8_t roles = c->Roles();
        if (roles & kCanvasGroupRole) {
            auto* group = static_cast<const CanvasGroup*>(c.get());
            // A disabled first group leaves the parent's fade as it is but still takes the place,
            // so an enabled group after it has no effect. That is why groups are tested before the
            // general enabled check below.
            if (!grouped && group->enabled()) effects.alpha = parentAlpha * group->alpha;
            grouped = true;
        } else if (!c->enabled()) {
            continue;
        } else if (roles & kOutlineRole) {
            // The first enabled outline wins; later ones are ignored.
            if (!effects.outline) effects.outline = static_cast<const Outline*>(c.get());
        } else if (roles & kRectMaskRole) {
            effects.masks = true;
        }
    }
    return effects;
}

Vec2 TextureSize(const DrawTarget::Texture* texture) {
    return texture ? texture->size() : Vec2{};
}

// Shrinks the rectangle to the picture's proportions, placed by the pivot.
Rect PreserveAspect(Rect r, Vec2 picture, Vec2 pivot) {
    if (picture.x <= 0 || picture.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float pictureRatio = picture.x / picture.y;
    // Too wide, so the width gives way. A 200x100 picture in a 300x100 rectangle has ratio 2
    // against 3: the width becomes 200, and a pivot of 0.5 moves the left side in by 50.
    if (r.w / r.h > pictureRatio) {
        float w = r.h * pictureRatio;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    } else {
        float h = r.w / pictureRatio;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    }
    return r;
}

Vec2 UvOf(const Rect& r, Vec2 p) {
    return {(p.x - r.x) / r.w, (p.y - r.y) / r.h};
}

// Builds a 3x3 grid whose corners keep their size while the middle stretches. With a border of 20,
// a 100-pixel picture and a 300-wide rectangle, the columns lie at 0, 20, 280 and 300 and sample u
// at 0, 0.2, 0.8 and 1.
void AddSliced(Mesh& mesh, const Rect& r, float border, Vec2 picture) {
    if (border <= 0 || picture.x <= 0 || picture.y <= 0) {
        mesh.AddQuad(r, kFullUv);
        return;
    }
    // Corners keep their pixel size unless the rectangle is too small for two of them.
    float bx = std::min(border, r.w / 2), by = std::min(border, r.h / 2);
    // The cap at one half keeps the middle's texture span from turning negative when the border is
    // more than half the picture.
    float ub = std::min(border / picture.x, 0.5f), vb = std::min(border / picture.y, 0.5f);
    const float xs[4] = {r.x, r.x + bx, r.x + r.w - bx, r.x + r.w};
    const float ys[4] = {r.y, r.y + by, r.y + r.h - by, r.y + r.h};
    const float us[4] = {0, ub, 1 - ub, 1};
    const float vs[4] = {0, vb, 1 - vb, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            mesh.AddQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                         {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
}

// The picture repeated over the rectangle: `uv` in picture sizes, cut at every whole picture so
// each quad samples inside one copy.
void AddTiled(Mesh& mesh, const Rect& r, const Rect& uv) {
    if (uv.w <= 0 || uv.h <= 0) return;
    // Start, whole numbers strictly between, and end: from 0.25 with length 2 gives 0.25, 1, 2,
    // 2.25. Beginning at floor + 1 avoids an empty first piece when `from` is itself whole.
    auto cuts = [](float from, float length) {
        std::vector<float> at{from};
        for (float k = std::floor(from) + 1; k < from + length; ++k) at.push_back(k);
        at.push_back(from + length);
        return at;
    };
    std::vector<float> us = cuts(uv.x, uv.w), vs = cuts(uv.y, uv.h);
    auto x = [&](float u) { return r.x + (u - uv.x) / uv.w * r.w; };
    auto y = [&](float v) { return r.y + (v - uv.y) / uv.h * r.h; };
    for (std::size_t j = 0; j + 1 < vs.size(); ++j)
        for (std::size_t i = 0; i + 1 < us.size(); ++i) {
            // Only the start is brought back into one copy; the extent comes from the uncut
            // difference, so a piece ending on a whole number reaches 1 instead of wrapping to 0.
            // The cuts 0.25, 1, 2, 2.25 sample 0.25 to 1, 0 to 1 and 0 to 0.25.
            float u0 = us[i] - std::floor(us[i]), v0 = vs[j] - std::floor(vs[j]);
            mesh.AddQuad({x(us[i]), y(vs[j]), x(us[i + 1]) - x(us[i]), y(vs[j + 1]) - y(vs[j])},
                         {u0, v0, us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
}

// A pie from the centre, starting at the origin side (0 top, then clockwise) and sweeping
// fillAmount of a turn. Samples at the rectangle's corners keep it exact with straight edges.
void AddRadial(Mesh& mesh, const Rect& r, float amount, int origin, bool clockwise) {
    constexpr float kTurn = 2 * kPi;
    float sweep = amount * kTurn;
    // The double remainder brings negative origins into 0 to 3 as well: -1 becomes 3, the left
    // side.
    float start = static_cast<float>(((origin % 4) + 4) % 4) * kPi / 2;
    Vec2 c = r.Center();
    float hw = r.w / 2, hh = r.h / 2;
    auto wrap = [&](float a) { return std::fmod(std::fmod(a, kTurn) + kTurn, kTurn); };
    // Casts a ray from the centre at `t` radians into the sweep and stops at the nearer of the
    // vertical and horizontal sides. A ray almost parallel to a pair of sides gets a huge distance
    // for it, which avoids dividing by nearly zero and lets the other pair decide.
    auto pointAt = [&](float t) {
        float angle = start + (clockwise ? t : -t);
        Vec2 dir{std::sin(angle), -std::cos(angle)};  // clockwise on a y-down screen
        float sx = std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e30f;
        float sy = std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e30f;
        return c + dir * std::min(sx, sy);
    };
    std::vector<float> steps{0, sweep};
    // Angle from straight up to the top right corner; the other three corners follow by symmetry.
    float corner = std::atan2(hw, hh);
    for (float a : {corner, kPi - corner, kPi + corner, kTurn - corner}) {
        float t = clockwise ? wrap(a - start) : wrap(start - a);
        // Corners at the very start or end are left out, as they would repeat a point already in
        // the list.
        if (t > 0 && t < sweep) steps.push_back(t);
    }
    // The fan joins neighbouring points, so they must be in sweep order. Half a turn clockwise
    // from the top of a square gives 0, 1/4, 3/4 and 1 times pi, hence three triangles.
    std::sort(steps.begin(), steps.end());
    int centre = mesh.AddVertex(c, {0.5f, 0.5f});
    int previous = -1;
    for (float t : steps) {
        Vec2 p = pointAt(t);
        int v = mesh.AddVertex(p, UvOf(r, p));
        if (previous >= 0) mesh.AddTriangle(centre, previous, v);
        previous = v;
    }
}

// Uncovers part of the picture without squeezing it: position and texture coordinates are cut by
// the same fraction. An amount of 0 leaves the mesh empty, and 1 takes the plain quad whatever the
// method.
void AddFilled(Mesh& mesh, const Image& image, const Rect& r) {
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (amount >= 1) {
        mesh.AddQuad(r, kFullUv);
        return;
    }
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            float w = r.w * amount;
            bool fromRight = image.fillOrigin == 1;
            float x = fromRight ? r.x + r.w - w : r.x;
            // From the right with amount 0.25 and width 200, the quad starts 150 in and samples u
            // from 0.75 to 1.
            mesh.AddQuad({x, r.y, w, r.h}, {fromRight ? 1 - amount : 0, 0, amount, 1});
            break;
        }
        case Image::FillMethod::Vertical: {
            float h = r.h * amount;
            bool fromTop = image.fillOrigin == 1;
            float y = fromTop ? r.y : r.y + r.h - h;
            // Any origin but 1 fills from the bottom: amount 0.25 of height 100 starts 75 down and
            // samples v from 0.75 to 1.
            mesh.AddQuad({r.x, y, r.w, h}, {0, fromTop ? 0 : 1 - amount, 1, amount});
            break;
        }
        case Image::FillMethod::Radial360:
            AddRadial(mesh, r, amount, image.fillOrigin, image.fillClockwise);
            break;
    }
}

}  // namespace

Renderer::Renderer(DrawTarget& target) : target_(target), text_(target) {}

void Renderer::Clear() {
    target_.Clip(std::nullopt);
    // Must follow the direct Clip call above, or ApplyClip would compare against a clip the target
    // no longer has.
    appliedClip_.reset();
    target_.Clear(kBackdrop);
}

void Renderer::Draw(const Engine& engine) {
    // Nothing is drawn outside the canvas: in a wider or taller window the bars stay empty, even
    // under things that slide off the picture.
    const Rect canvas{0, 0, Scene::kCanvas.x, Scene::kCanvas.y};
    // Later scenes are drawn over earlier ones.
    for (auto& scene : engine.scenes()) {
        const Node& root = scene->root();
        if (root.activeSelf() && !root.destroyed())
            DrawNode(root, root.WorldPlacement(), canvas, 1);
    }
    ApplyClip(std::nullopt);
    text_.EndFrame();
    DropUnusedSprites();
}

void Renderer::DropUnusedSprites() {
    // Looked over once a second rather than every frame: a frame at rest stays cheap. A picture
    // the last frames drew is kept, so that no texture a shown frame names goes away.
    if (++frame_ % kSweepFrames != 0) return;
    // Entries with no texture are failed loads and stay, so they are not tried again. A picture
    // last used at frame 0 survives the sweep at 3600, where the age is not yet above the limit,
    // and goes at 3660.
    std::erase_if(sprites_, [&](const auto& e) {
        return e.second.texture && frame_ - e.second.lastUsed > kKeepFrames;
    });
}

// Passes on changes only; appliedClip_ must mirror the target's clip for the comparison to hold.
void Renderer::ApplyClip(const std::optional<Rect>& clip) {
    if (clip == appliedClip_) return;
    appliedClip_ = clip;
    target_.Clip(clip);
}

void Renderer::DrawNode(const Node& node, const Node::Placement& at, std::optional<Rect> clip,
                        float parentAlpha) {
    // The fade is carried down the tree rather than gathered again from every node's ancestors.
    NodeEffects effects = EffectsOf(node, parentAlpha);
    // Under a faded-out canvas group nothing is drawn: the subtree is not walked.
    if (effects.alpha <= 0) return;
    if (node.HasRole(kGraphicRole)) {
        // Set again for this node, since a subtree drawn before it may have left a narrower clip
        // behind.
        ApplyClip(clip);
        for (auto& c : node.components()) {
            if (!c->enabled()) continue;
            const std::uint8_t roles = c->Roles();
            if (roles & kImageRole)
                DrawImage(node, at, static_cast<const Image&>(*c), effects.outline, effects.alpha);
            else if (roles & kTextRole)
                DrawText(node, at, static_cast<const Text&>(*c), effects.outline, effects.alpha);
        }
    }
    // Narrowed after the node's own graphics, so a mask cuts its children but not itself. Nested
    // masks intersect, and an empty result ends the walk of this subtree.
    if (effects.masks) {
        const Rect bounds = node.BoundsAt(at);
        clip = clip ? Intersection(*clip, bounds) : bounds;
        if (clip->Empty()) return;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = *node.child(i);
        if (!child.activeSelf() || child.destroyed()) continue;
        DrawNode(child, node.ChildPlacement(child, at), clip, effects.alpha);
    }
}

// Returns null when there is nothing to draw: a failed load, remembered in the cache, or a file
// still arriving, which is not remembered and so is asked for again at the next draw.
const DrawTarget::Texture* Renderer::SpriteTexture(const Image& image) {
    if (auto it = sprites_.find(image.sprite); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }
    std::unique_ptr<DrawTarget::Texture> texture;
    const Sprite* sprite = image.GetSprite();
    if (!sprite) {
        Log::Warning("Unknown sprite \"" + image.sprite + "\" on " + image.node().Path());
    } else if (sprite->path.empty()) {
        Log::Warning("Sprite \"" + image.sprite + "\" has no picture file");
    } else if (ContentArriving(sprite->path)) {
        return nullptr;  // drawn once it has arrived
    } else {
        // The loader holds its own copy of the path, so it does not depend on the sprite staying
        // alive.
        DrawTarget::Reload load = [file = sprite->path.string()] {
            return SurfacePtr(IMG_Load(file.c_str()));
        };
        if (SurfacePtr pixels = load()) texture = target_.UploadPicture(*pixels, load);
        if (!texture)
            Log::Warning("Cannot load sprite \"" + image.sprite + "\": " + IMG_GetError());
    }
    // Stored even when the texture is null, so a bad sprite is warned about once and not at every
    // draw.
    SpriteEntry& entry = sprites_[image.sprite];
    entry = {std::move(texture), frame_};
    return entry.texture.get();
}

void Renderer::DrawImage(const Node& node, const Node::Placement& at, const Image& image,
                         const Outline* outline, float alpha) {
    Color color = image.color * image.tint;
    color.a *= alpha;
    // Leaves before the sprite is looked up: an invisible image neither loads its picture nor
    // renews its last use, so one hidden long enough can be dropped and is loaded again when it
    // shows.
    if (color.a <= 0) return;
    const DrawTarget::Texture* texture = nullptr;
    // With no sprite name the texture stays null and the shape is filled with plain colour. A
    // named sprite without a texture draws nothing, rather than a coloured block.
    if (!image.sprite.empty()) {
        texture = SpriteTexture(image);
        if (!texture) return;
    }
    Vec2 picture = TextureSize(texture);
    Rect r = node.LocalRectAt(at);
    mesh_.Clear();
    switch (image.type) {
        case Image::Type::Simple:
            if (image.preserveAspect) r = PreserveAspect(r, picture, node.rect().pivot);
            if (image.uvRect == kFullUv)
                mesh_.AddQuad(r, kFullUv);
            else
                AddTiled(mesh_, r, image.uvRect);
            break;
        case Image::Type::Sliced:
            AddSliced(mesh_, r, image.border, picture);
            break;
        case Image::Type::Filled:
            // Shrunk first, so the fill amount is a fraction of the visible picture and not of the
            // whole rectangle.
            if (image.preserveAspect) r = PreserveAspect(r, picture, node.rect().pivot);
            AddFilled(mesh_, image, r);
            break;
    }
    Submit(at, texture, outline, color);
}

void Renderer::DrawText(const Node& node, const Node::Placement& at, const Text& text,
                        const Outline* outline, float alpha) {
    Color color = text.color * text.tint;
    color.a *= alpha;
    if (color.a <= 0) return;
    Rect r = node.LocalRectAt(at);
    auto label = text_.Get(text, text.engine().assets(), {r.w, r.h});
    if (!label) return;
    // The alignment value counts row by row through a 3x3 grid: 5 is column 2, row 1, so right and
    // middle. For a label 80 wide in a rectangle of 200, columns 0, 1 and 2 shift it by 0, 60 and
    // 120. A label larger than the rectangle gets a negative shift and, when centred, overhangs
    // both sides equally.
    int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
    float x = r.x + (r.w - label->size.x) * static_cast<float>(column) / 2;
    float y = r.y + (r.h - label->size.y) * static_cast<float>(row) / 2;
    mesh_.Clear();
    mesh_.AddQuad({x, y, label->size.x, label->size.y}, kFullUv);
    Submit(at, label->texture, outline, color);
}

// Draws the mesh now in mesh_, which the caller must have filled. An outline is four copies
// shifted to the diagonals, drawn first so that the graphic covers their middle.
void Renderer::Submit(const Node::Placement& at, const DrawTarget::Texture* texture,
                      const Outline* outline, Color color) {
    const Affine& world = at.world;
    if (outline) {
        Color effect = outline->effectColor;
        // The colour's alpha already includes the canvas-group fade: an outline of 0.5 on a
        // graphic at 0.5 is drawn at 0.25.
        effect.a *= color.a;  // the outline fades with its graphic
        Vec2 d = outline->effectDistance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            mesh_.Draw(target_, texture, world, offset, effect);
    }
    mesh_.Draw(target_, texture, world, {0, 0}, color);
}

}  // namespace kb::sdl
