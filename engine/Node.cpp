/*
 * Keeps a tree of nodes that own their children, finds them by name, carries visibility down the
 * branches and turns layout rectangles into canvas coordinates. Children enter and leave children_
 * through InsertChild and RemoveChild, which mark the name table stale; the next Find rebuilds it.
 * The methods that change a parent set parent_ first, then refresh the kept visibility, and then
 * tell the scene, since each step reads what the one before wrote. Activation is passed on only in
 * a scene that is already built. Geometry starts from the root, whose size is the canvas, and
 * multiplies matrices on the way down.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerHandler.h"
#include "engine/Scene.h"

namespace kb {

namespace {

// Eight bytes at a time: names and the parts of paths are short. The last few bytes are gathered
// in a register, which is quicker than a short copy read back whole.
std::uint64_t HashName(std::string_view name) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    auto mix = [](std::uint64_t h, std::uint64_t word) {
        h = (h ^ word) * kMix;
        return h ^ (h >> 29);
    };
    // The length goes into the seed, so names that differ only in trailing zero bytes still start
    // from different states.
    std::uint64_t h = kMix ^ name.size();
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, because the characters need not be
        // aligned for a 64-bit load.
        std::memcpy(&word, name.data() + i, 8);
        h = mix(h, word);
    }
    std::uint64_t tail = 0;
    for (std::size_t shift = 0; i < name.size(); ++i, shift += 8)
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << shift;
    return mix(h, tail);
}

}  // namespace

// The hash is taken from the member, as the parameter has been moved from by then; this relies on
// name_ being declared before nameHash_.
Node::Node(std::string name) : name_(std::move(name)), nameHash_(HashName(name_)) {}

void Node::SetName(std::string name) {
    name_ = std::move(name);
    nameHash_ = HashName(name_);
    // The parent's table holds the old hash of this node, so it has to be rebuilt before the next
    // search.
    if (parent_) {
        parent_->byNameStale_ = true;
        ++parent_->childrenVersion_;
    }
    if (scene_) scene_->PathsChanged();
}

Node::~Node() = default;

std::string Node::Path() const {
    // Sized first and filled from the end: one allocation however deep the node is.
    std::size_t length = 0;
    // The root has no parent and adds nothing, so its own path is empty. Every other node adds its
    // name and one separator: "Canvas/Shop/Sign" counts 7 + 5 + 5 = 17, and the spare separator is
    // taken off below to give 16.
    for (const Node* n = this; n->parent_; n = n->parent_) length += n->name_.size() + 1;
    if (length == 0) return "";
    // Filled with slashes beforehand, so that only the names have to be written and the separators
    // are stepped over.
    std::string path(length - 1, '/');
    std::size_t end = path.size();
    for (const Node* n = this; n->parent_; n = n->parent_) {
        end -= n->name_.size();
        path.replace(end, n->name_.size(), n->name_);
        if (end > 0) --end;
    }
    return path;
}

Node* Node::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::Find(std::string_view childName) const {
    if (byNameStale_) IndexChildren();
    // Without children the table has no slots, and the mask below would wrap round to a huge
    // index.
    if (byName_.empty()) return nullptr;
    // Namesakes were placed in sibling order along the probe sequence: the first one not
    // destroyed is the answer.
    const std::uint64_t hash = HashName(childName);
    const std::size_t mask = byName_.size() - 1;
    // The walk ends at the first empty slot. There is always one, because IndexChildren leaves at
    // least half the table free.
    for (std::size_t at = hash & mask; byName_[at].child; at = (at + 1) & mask) {
        const Node& c = *byName_[at].child;
        // Destroy leaves the node in the table, so the flag is tested at search time and a later
        // namesake can answer instead.
        if (byName_[at].hash == hash && c.name_ == childName && !c.destroyed_)
            return byName_[at].child;
    }
    return nullptr;
}

// An open-addressed table at most half full, so that a search probes one or two slots.
void Node::IndexChildren() const {
    byNameStale_ = false;
    byName_.clear();
    if (children_.empty()) return;
    // The size stays a power of two so that a mask can stand in for the remainder. Five children
    // need at least 10 slots and get 16.
    std::size_t size = 4;
    while (size < 2 * children_.size()) size *= 2;
    byName_.resize(size);
    for (const auto& c : children_) {
        // A taken slot pushes the child on to the next free one. Going through children_ in order
        // keeps earlier siblings ahead of later namesakes.
        std::size_t at = c->nameHash_ & (size - 1);
        while (byName_[at].child) at = (at + 1) & (size - 1);
        byName_[at] = {c->nameHash_, c.get()};
    }
}

Node* Node::FindPath(std::string_view path) {
    Node* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "a//b" and "/a/b/" lead to the same node as "a/b", and an
        // empty path gives this node itself.
        if (!part.empty()) at = at->Find(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

void Node::InsertChild(int index, std::unique_ptr<Node> child) {
    const int size = static_cast<int>(children_.size());
    // Any index outside 0 to size means the end. The caller sets the child's parent_, as this
    // touches only the list.
    const int at = index < 0 || index > size ? size : index;
    byNameStale_ = true;
    ++childrenVersion_;
    children_.insert(children_.begin() + at, std::move(child));
    if (scene_) scene_->PathsChanged();
}

std::unique_ptr<Node> Node::RemoveChild(int index) {
    // The index must be valid, since it is not checked here. The removed node keeps its old
    // parent_ until the caller changes it.
    auto owned = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    byNameStale_ = true;
    ++childrenVersion_;
    if (scene_) scene_->PathsChanged();
    return owned;
}

int Node::IndexOf(const Node& child) const {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](auto& c) { return c.get() == &child; });
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

Node& Node::AddChild(std::unique_ptr<Node> node, int index) {
    // Taken before the pointer is moved into the list, as `node` is empty afterwards.
    Node& ref = *node;
    ref.parent_ = this;
    InsertChild(index, std::move(node));
    ref.RefreshActiveInHierarchy();
    // A subtree that was in a scene before has new ancestors; a new one has derived nothing yet.
    if (ref.scene_) AncestryChanged();
    if (scene_ != ref.scene_) ref.SetScene(scene_);
    if (scene_) scene_->ListLater(ref);
    if (scene_ && scene_->built()) scene_->SubtreeAttached(ref);
    return ref;
}

Node& Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::DetachChild(Node& node) {
    const int index = IndexOf(node);
    if (index < 0) return nullptr;
    // Read before the removal, because the refresh below works visibility out again without the
    // ancestors.
    bool wasActive = node.activeInHierarchy();
    auto owned = RemoveChild(index);
    owned->parent_ = nullptr;
    owned->RefreshActiveInHierarchy();
    AncestryChanged();
    if (scene_) scene_->Unlist(*owned);
    // The detached subtree still has its scene_, which PropagateActive uses to report that it is
    // no longer shown.
    if (scene_ && scene_->built() && wasActive) owned->PropagateActive(false);
    return owned;
}

void Node::SetParent(Node& newParent, int index) {
    // A call with the present parent does nothing, even with another index; SetSiblingIndex is for
    // that. The root cannot be moved. scene_ is left as it is, so both parents are expected to be
    // in the same scene, and newParent must not lie below this node.
    if (&newParent == parent_ || !parent_) return;
    bool wasActive = activeInHierarchy();
    newParent.InsertChild(index, parent_->RemoveChild(siblingIndex()));
    parent_ = &newParent;
    RefreshActiveInHierarchy();
    AncestryChanged();
    if (scene_) scene_->ListLater(*this);
    bool nowActive = activeInHierarchy();
    if (scene_ && scene_->built() && wasActive != nowActive) PropagateActive(nowActive);
}

int Node::siblingIndex() const {
    return parent_ ? parent_->IndexOf(*this) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    const int from = siblingIndex();
    const int last = static_cast<int>(parent_->children_.size()) - 1;
    // Already there: the order, and what was derived from it, stay as they are.
    if ((index < 0 || index > last ? last : index) == from) return;
    auto owned = parent_->RemoveChild(from);
    // The index counts places after the removal, so it is the final position: moving A to 2 in A B
    // C D gives B C D, then B C A D.
    parent_->InsertChild(index, std::move(owned));
    if (scene_) scene_->ListLater(*this);
}

void Node::RefreshActiveInHierarchy() {
    // Reads the parent's kept flag, so the parent must be up to date first; the recursion goes
    // downwards for that reason.
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    for (auto& c : children_) c->RefreshActiveInHierarchy();
}

void Node::AncestryChanged() const {
    if (scene_) scene_->AncestryChanged();
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    bool was = activeInHierarchy();
    active_ = active;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Below a hidden ancestor nothing that the scene lists changes.
    if (was == now) return;
    if (scene_ && now) scene_->ListLater(*this);
    if (scene_ && !now) scene_->NodeHidden();
    if (scene_ && scene_->built()) PropagateActive(now);
}

// Needs scene_ to be set, which the callers check. Children switched off themselves are passed
// over with all below them, as their visibility did not change.
void Node::PropagateActive(bool nowActive) {
    scene_->NodeActivationChanged(*this, nowActive);
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->PropagateActive(nowActive);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    return Attach(std::move(component));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.node_ = this;
    // The roles are kept on the component and joined into the node's mask, which lets GetComponent
    // turn down a missing role without looking through the list.
    ref.roles_ = ref.Roles();
    roles_ |= ref.roles_;
    // The cast is made once here and its result kept; it is null for a component that takes no
    // pointer input.
    ref.pointerHandler_ = dynamic_cast<PointerHandler*>(&ref);
    components_.push_back(std::move(component));
    AncestryChanged();
    if (scene_) scene_->ListLater(*this);
    if (scene_ && scene_->built()) scene_->ComponentAdded(ref);
    return ref;
}

void Node::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetScene(scene);
}

Vec2 Node::ParentSize() const {
    return parent_ ? parent_->Size() : Scene::kCanvas;
}

Vec2 Node::Size() const {
    // The root fills the canvas whatever its own rectangle says, and this ends the recursion.
    if (!parent_) return Scene::kCanvas;
    return rect_.Size(parent_->Size());
}

Rect Node::RectOfSize(Vec2 s) const {
    // Local coordinates have their origin at the pivot: a size of 100 by 40 with the pivot at
    // (0.5, 0.5) gives x -50, y -20.
    return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

Rect Node::LocalRect() const {
    return RectOfSize(Size());
}

Affine Node::LocalMatrixIn(const Rect& pr) const {
    // The reference point lies between the two anchors at the pivot's fraction. With anchors 0 and
    // 1, pivot 0.5 and a parent from -50 to 50, it is at 0.
    Vec2 anchorRef{pr.x + pr.w * Lerp(rect_.anchorMin.x, rect_.anchorMax.x, rect_.pivot.x),
                   pr.y + pr.h * Lerp(rect_.anchorMin.y, rect_.anchorMax.y, rect_.pivot.y)};
    const float angle = rect_.turn * kPi / 180.0f;
    // A turn narrows the width by its cosine: 60 degrees halves it, and beyond 90 degrees it turns
    // negative and mirrors the node.
    const float squash = angle == 0 ? 1.0f : std::cos(angle);  // the cosine of a zero is one
    // The rightmost factor acts first: scale, then rotation, both about the pivot, then the move
    // into the parent's coordinates.
    return Affine::Translate(anchorRef + rect_.anchoredPosition) * Affine::Rotate(rect_.rotation) *
           Affine::Scale({rect_.scale.x * squash, rect_.scale.y});
}

Affine Node::LocalMatrix() const {
    if (!parent_) return {};
    return LocalMatrixIn(parent_->LocalRect());
}

// Sizes and matrices are worked out from the root down, each once, in the same order of
// operations as Size() and LocalMatrix() would, so that the results are the same to the bit.
Node::Placement Node::WorldPlacement() const {
    // The root sits at the canvas origin with its pivot at the top-left corner.
    if (!parent_)
        return {
            Affine::Translate({rect_.pivot.x * Scene::kCanvas.x, rect_.pivot.y * Scene::kCanvas.y}),
            Scene::kCanvas};
    return parent_->ChildPlacement(*this, parent_->WorldPlacement());
}

Node::Placement Node::ChildPlacement(const Node& child, const Placement& at) const {
    // `at` is this node's own placement and `child` must be its direct child, because the anchors
    // are measured in this node's rectangle.
    return {at.world * child.LocalMatrixIn(RectOfSize(at.size)), child.rect_.Size(at.size)};
}

Affine Node::WorldMatrix() const {
    return WorldPlacement().world;
}

Rect Node::WorldBounds() const {
    return BoundsAt(WorldPlacement());
}

Rect Node::BoundsAt(const Placement& at) const {
    const Affine& m = at.world;
    Rect r = RectOfSize(at.size);
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    // Rotation or a negative scale can make any corner the smallest, so all four are compared. A
    // 100 by 40 node turned by 90 degrees has bounds of 40 by 100.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Node::WorldCenter() const {
    Placement at = WorldPlacement();
    return at.world.Apply(RectOfSize(at.size).Center());
}

bool Node::ContainsWorldPoint(Vec2 p, Vec2* localUv) const {
    return ContainsPointAt(WorldPlacement(), p, localUv);
}

bool Node::ContainsPointAt(const Placement& at, Vec2 p, Vec2* localUv) const {
    Affine inv;
    // A matrix without an inverse, such as one with a scale of zero, covers no area and so
    // contains no point.
    if (!at.world.Invert(inv)) return false;
    Vec2 local = inv.Apply(p);
    Rect r = RectOfSize(at.size);
    if (!r.Contains(local)) return false;
    // Fractions of the rectangle, written only on a hit: in (-50, -20, 100, 40) the local point
    // (0, 10) gives (0.5, 0.75).
    if (localUv) *localUv = {(local.x - r.x) / r.w, (local.y - r.y) / r.h};
    return true;
}

Vec2 Node::WorldPosition() const {
    return WorldMatrix().Apply({0, 0});
}

void Node::SetWorldPosition(Vec2 position) {
    if (!parent_) return;
    Affine inv;
    if (!parent_->WorldMatrix().Invert(inv)) return;
    Vec2 inParent = inv.Apply(position);
    Vec2 current = LocalMatrix().Apply({0, 0});
    // anchoredPosition is an offset from the anchors, so it is shifted by the distance still to go
    // instead of being set. With the pivot at (30, 40) in the parent and the target at (50, 40),
    // it grows by (20, 0).
    rect_.anchoredPosition = rect_.anchoredPosition + (inParent - current);
}

void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The name table stays valid, but Find now skips this node, so answers kept against the
    // version must expire.
    if (parent_) ++parent_->childrenVersion_;
    if (scene_) {
        scene_->NodeHidden();
        scene_->PathsChanged();
        scene_->QueueDestroy(*this);
    }
}

namespace {

// First pass: builds the copies and notes which copy stands for which source node or component.
// Components the registry cannot clone and children already destroyed are left out, and so have no
// entry in the map.
std::unique_ptr<Node> CloneTree(const Node& source, RefMap& map) {
    auto copy = std::make_unique<Node>(source.name());
    copy->rect() = source.rect();
    if (!source.activeSelf()) copy->SetActive(false);
    map[&source] = copy.get();
    for (auto& c : source.components()) {
        auto cc = ComponentRegistry::Instance().Clone(*c);
        if (!cc) continue;
        map[c.get()] = cc.get();
        copy->AddComponent(std::move(cc));
    }
    for (std::size_t i = 0; i < source.childCount(); ++i)
        if (!source.child(i)->destroyed()) copy->AddChild(CloneTree(*source.child(i), map));
    return copy;
}

// Second pass, run only once the map is complete, because a field may refer to a node or component
// that is copied later than its owner.
void RemapTree(Node& node, const RefMap& map) {
    for (auto& c : node.components())
        if (const TypeInfo* info = ComponentRegistry::Instance().Find(*c))
            info->RemapFields(*c, map);
    for (std::size_t i = 0; i < node.childCount(); ++i) RemapTree(*node.child(i), map);
}

}  // namespace

std::unique_ptr<Node> Node::Clone() const {
    RefMap map;
    auto copy = CloneTree(*this, map);
    RemapTree(*copy, map);
    return copy;
}

}  // namespace kb
