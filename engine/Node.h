#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace kb {

class Scene;

// An object of the scene: a named rectangle with ordered children (sibling order is drawing
// order, back to front) and components.
class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    std::string Path() const;  // from the scene root, e.g. "Canvas/Shop/Sign"

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }

    // Children.
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const;
    Node* Find(std::string_view childName) const;
    // Changes whenever Find may answer otherwise: a child added, removed, renamed or destroyed.
    std::uint64_t childrenVersion() const { return childrenVersion_; }
    Node* FindPath(std::string_view path);  // "a/b/c" relative to this node
    Node& AddChild(std::unique_ptr<Node> node, int index = -1);
    Node& CreateChild(std::string name);
    std::unique_ptr<Node> DetachChild(Node& node);
    void SetParent(Node& newParent, int index = -1);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Shown / hidden. A node is visible when it and all its ancestors are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        if constexpr (kRoleOf<T> != 0) {
            if (!(roles_ & kRoleOf<T>)) return nullptr;
            for (auto& c : components_)
                if (c->roles_ & kRoleOf<T>) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Whether a component with any of these ComponentRole bits is on this node.
    bool HasRole(std::uint8_t roles) const { return (roles_ & roles) != 0; }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !active_) return;
        for (auto& c : components_)
            if constexpr (kRoleOf<T> != 0) {
                if (c->roles_ & kRoleOf<T>) out.push_back(static_cast<T*>(c.get()));
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        GetComponentsInChildren(all, includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Geometry, all in canvas pixels.
    Vec2 Size() const;
    Rect LocalRect() const;  // own rectangle in local coordinates (origin at the pivot)
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Rect WorldBounds() const;  // axis-aligned bounds of the transformed rectangle
    Vec2 WorldCenter() const;
    bool ContainsWorldPoint(Vec2 p, Vec2* localUv = nullptr) const;
    // The world matrix and size, worked out in one walk from the root.
    struct Placement {
        Affine world;
        Vec2 size;
    };
    Placement WorldPlacement() const;
    // The placement of a child of this node placed at `at`, the same to the bit as the child's
    // WorldPlacement(), so that a walk down the tree works each node out once.
    Placement ChildPlacement(const Node& child, const Placement& at) const;
    // LocalRect for a node placed at `at`.
    Rect LocalRectAt(const Placement& at) const { return RectOfSize(at.size); }
    // ContainsWorldPoint for a node placed at `at`.
    bool ContainsPointAt(const Placement& at, Vec2 p, Vec2* localUv = nullptr) const;
    // WorldBounds for a node placed at `at`.
    Rect BoundsAt(const Placement& at) const;
    void SetWorldPosition(Vec2 position);  // moves the pivot there
    Vec2 WorldPosition() const;

    // Destroyed at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyed_; }

    // Copies this subtree with every component; references between nodes and components inside
    // the copy point into the copy. The copy is not attached to any parent yet.
    std::unique_ptr<Node> Clone() const;

private:
    friend class Scene;
    Component& Attach(std::unique_ptr<Component> component);
    void SetScene(Scene* scene);
    void PropagateActive(bool nowActive);
    // Every change to the children goes through these, which mark byName_ stale.
    void InsertChild(int index, std::unique_ptr<Node> child);  // at the end for index -1
    std::unique_ptr<Node> RemoveChild(int index);
    int IndexOf(const Node& child) const;  // -1 when it is not a child
    void IndexChildren() const;
    // Recomputes the kept visibility of this node and, where it changed, of its subtree.
    void RefreshActiveInHierarchy();
    // Tells the scene that a node's ancestors or components changed.
    void AncestryChanged() const;
    Vec2 ParentSize() const;
    Rect RectOfSize(Vec2 size) const;
    Affine LocalMatrixIn(const Rect& parentRect) const;

    std::string name_;
    std::uint64_t nameHash_;  // of name_, so that a search by name seldom compares names
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool activeInHierarchy_ = true;  // active_ and every ancestor's, kept up to date
    bool destroyed_ = false;
    bool listPending_ = false;  // the scene lists this subtree's components at the next frame
    std::uint8_t roles_ = 0;    // the roles of its components together
    RectTransform rect_;
    std::vector<std::unique_ptr<Node>> children_;
    // The children by the hashes of their names, made again at the first search after a change
    // to the children or their names.
    struct NameSlot {
        std::uint64_t hash = 0;
        Node* child = nullptr;  // null: an empty slot
    };
    mutable std::vector<NameSlot> byName_;
    mutable bool byNameStale_ = true;
    std::uint64_t childrenVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace kb
