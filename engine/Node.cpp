#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"

namespace kb {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    if (!parent_) return "";
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

Node* Node::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::Find(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name_ == childName && !c->destroyed_) return c.get();
    return nullptr;
}

Node* Node::FindPath(std::string_view path) {
    Node* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = part.empty() ? at : at->Find(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

Node& Node::AddChild(std::unique_ptr<Node> node, int index) {
    Node& ref = *node;
    ref.parent_ = this;
    auto at = (index < 0 || index > static_cast<int>(children_.size())) ? children_.end()
                                                                        : children_.begin() + index;
    children_.insert(at, std::move(node));
    ref.RefreshActiveInHierarchy();
    // A subtree that was in a scene before has new ancestors; a new one has derived nothing yet.
    if (ref.scene_) AncestryChanged();
    if (scene_ != ref.scene_) ref.SetScene(scene_);
    TreeChanged();
    if (scene_ && scene_->built()) scene_->SubtreeAttached(ref);
    return ref;
}

Node& Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::DetachChild(Node& node) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &node; });
    if (it == children_.end()) return nullptr;
    bool wasActive = node.activeInHierarchy();
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->RefreshActiveInHierarchy();
    AncestryChanged();
    if (scene_ && scene_->built() && wasActive) owned->PropagateActive(false);
    return owned;
}

void Node::SetParent(Node& newParent, int index) {
    if (&newParent == parent_ || !parent_) return;
    bool wasActive = activeInHierarchy();
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    auto owned = std::move(*it);
    siblings.erase(it);
    auto& target = newParent.children_;
    auto at = (index < 0 || index > static_cast<int>(target.size())) ? target.end()
                                                                     : target.begin() + index;
    target.insert(at, std::move(owned));
    parent_ = &newParent;
    RefreshActiveInHierarchy();
    AncestryChanged();
    bool nowActive = activeInHierarchy();
    if (scene_ && scene_->built() && wasActive != nowActive) PropagateActive(nowActive);
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    auto it = std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; });
    return static_cast<int>(it - s.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = siblingIndex();
    auto owned = std::move(s[from]);
    s.erase(s.begin() + from);
    int to = (index < 0 || index > static_cast<int>(s.size())) ? static_cast<int>(s.size()) : index;
    s.insert(s.begin() + to, std::move(owned));
    TreeChanged();
}

void Node::RefreshActiveInHierarchy() {
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    for (auto& c : children_) c->RefreshActiveInHierarchy();
}

void Node::TreeChanged() const {
    if (scene_) scene_->TreeChanged();
}

void Node::AncestryChanged() const {
    if (scene_) scene_->AncestryChanged();
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    bool was = activeInHierarchy();
    active_ = active;
    RefreshActiveInHierarchy();
    TreeChanged();
    bool now = activeInHierarchy();
    if (was != now && scene_ && scene_->built()) PropagateActive(now);
}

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
    components_.push_back(std::move(component));
    AncestryChanged();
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
    if (!parent_) return Scene::kCanvas;
    return rect_.Size(parent_->Size());
}

Rect Node::LocalRect() const {
    Vec2 s = Size();
    return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

Affine Node::LocalMatrix() const {
    if (!parent_) return {};
    Rect pr = parent_->LocalRect();
    Vec2 anchorRef{pr.x + pr.w * Lerp(rect_.anchorMin.x, rect_.anchorMax.x, rect_.pivot.x),
                   pr.y + pr.h * Lerp(rect_.anchorMin.y, rect_.anchorMax.y, rect_.pivot.y)};
    float squash = std::cos(rect_.turn * kPi / 180.0f);
    return Affine::Translate(anchorRef + rect_.anchoredPosition) * Affine::Rotate(rect_.rotation) *
           Affine::Scale({rect_.scale.x * squash, rect_.scale.y});
}

Affine Node::WorldMatrix() const {
    // The root sits at the canvas origin with its pivot at the top-left corner.
    if (!parent_)
        return Affine::Translate(
            {rect_.pivot.x * Scene::kCanvas.x, rect_.pivot.y * Scene::kCanvas.y});
    return parent_->WorldMatrix() * LocalMatrix();
}

Rect Node::WorldBounds() const {
    Affine m = WorldMatrix();
    Rect r = LocalRect();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Node::WorldCenter() const {
    Rect r = LocalRect();
    return WorldMatrix().Apply(r.Center());
}

bool Node::ContainsWorldPoint(Vec2 p, Vec2* localUv) const {
    Affine inv;
    if (!WorldMatrix().Invert(inv)) return false;
    Vec2 local = inv.Apply(p);
    Rect r = LocalRect();
    if (!r.Contains(local)) return false;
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
    rect_.anchoredPosition = rect_.anchoredPosition + (inParent - current);
}

void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    TreeChanged();
    if (scene_) scene_->QueueDestroy(*this);
}

namespace {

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

void RemapTree(Node& node, const RefMap& map) {
    for (auto& c : node.components())
        if (const TypeInfo* info = ComponentRegistry::Instance().Find(*c); info && info->remap)
            info->remap(*c, map);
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
