/*
 * Finds the node under a point and passes pointer events to the components that handle them. A
 * press looks up its targets once, on the way up from the hit node, and keeps them in presses_
 * under the pointer's id. Later moves and the release go to those kept targets, wherever the
 * pointer is by then. The kept pointers do not own anything, so Forget has to be called before a
 * component or scene with a press under way goes away.
 */
#include "engine/PointerRouter.h"

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask.h"

namespace kb {

namespace {

// The node's own graphics that can take the pointer, `visit` told of each until it says stop.
template <class Visit>
void ForEachTarget(const Node& node, Visit visit) {
    if (!node.HasRole(kGraphicRole)) return;
    for (auto& c : node.components()) {
        // The role bit is what makes the static cast below valid.
        if (!(c->Roles() & kGraphicRole)) continue;
        auto* g = static_cast<const Graphic*>(c.get());
        if (g->enabled() && g->raycastTarget && !visit(*g)) return;
    }
}

bool TakesPointer(const Node& node) {
    bool takes = false;
    ForEachTarget(node, [&takes](const Graphic&) {
        takes = true;
        return false;  // one is enough
    });
    return takes;
}

// `at` is where the node lies, passed down so that each node's placement is worked out once.
Node* HitNode(Node& node, const Node::Placement& at, Vec2 p) {
    if (!node.activeSelf() || node.destroyed()) return nullptr;
    // A group that lets the pointer through takes its whole subtree out of the search, not only
    // its own node.
    if (auto* g = node.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts)
        return nullptr;
    // Outside the mask nothing below it can be hit, even children that reach beyond its edges.
    if (auto* m = node.GetComponent<RectMask>(); m && m->enabled() && !node.ContainsPointAt(at, p))
        return nullptr;
    // Later siblings are drawn in front, so the search runs from the last child to the first, and
    // the node's own graphics come after all its children.
    for (std::size_t i = node.childCount(); i-- > 0;) {
        Node& child = *node.child(i);
        if (!child.activeSelf() || child.destroyed()) continue;
        // A node without children or a graphic that takes the pointer takes nothing: its
        // placement is not worked out.
        if (child.childCount() == 0 && !TakesPointer(child)) continue;
        if (Node* hit = HitNode(child, node.ChildPlacement(child, at), p)) return hit;
    }
    bool hit = false;
    ForEachTarget(node, [&](const Graphic& g) {
        Vec2 uv;
        // HitAt depends on the coordinates that ContainsPointAt fills in only for a point inside,
        // so the order of the two tests matters.
        hit = node.ContainsPointAt(at, p, &uv) && g.HitAt(uv.x, uv.y);
        return !hit;
    });
    return hit ? &node : nullptr;
}

bool Handles(PointerHandler& h, PointerRouter::Kind kind) {
    switch (kind) {
        case PointerRouter::Kind::Press:
            return h.HandlesPress();
        case PointerRouter::Kind::Click:
            return h.HandlesClick();
        case PointerRouter::Kind::Drag:
            return h.HandlesDrag();
        case PointerRouter::Kind::Scroll:
            return h.HandlesScroll();
    }
    return false;
}

PointerHandler* AsHandler(Component* c) {
    return c ? c->pointerHandler() : nullptr;
}

}  // namespace

Node* PointerRouter::HitTest(Scene& scene, Vec2 p) {
    return HitNode(scene.root(), scene.root().WorldPlacement(), p);
}

// `owner` is written only when a handler is found, so callers set it to null beforehand.
// AcceptsInput is not asked here: a control that refuses input is still the one found, and the
// search does not go on to its ancestors.
PointerHandler* PointerRouter::FindHandler(Node* node, Kind kind, Component** owner) {
    for (Node* n = node; n; n = n->parent())
        for (auto& c : n->components()) {
            PointerHandler* h = c->pointerHandler();
            if (h && c->isActiveAndEnabled() && Handles(*h, kind)) {
                if (owner) *owner = c.get();
                return h;
            }
        }
    return nullptr;
}

bool PointerRouter::Alive(Component* c) {
    // Tells whether a component is switched on, not whether it still exists; the pointer must be
    // null or valid.
    return c && c->isActiveAndEnabled();
}

void PointerRouter::Route(const Hit& at, const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Down:
            Down(at, e);
            break;
        case PointerEvent::Type::Move:
            Move(e);
            break;
        case PointerEvent::Type::Up:
            Up(at, e);
            break;
        case PointerEvent::Type::Scroll:
            Scroll(at, e);
            break;
    }
}

void PointerRouter::Forget(const Scene& scene) {
    // The release may search the scene of the press again, so a press must not outlast its scene.
    std::erase_if(presses_, [&](auto& p) { return p.second.scene == &scene; });
}

void PointerRouter::Forget(const Component* c) {
    for (auto& [id, p] : presses_) {
        // One component can be the target for several kinds, so each is checked by itself. The
        // press stays, and its other targets go on receiving events.
        if (p.press == c) p.press = nullptr;
        if (p.click == c) p.click = nullptr;
        if (p.drag == c) p.drag = nullptr;
    }
}

void PointerRouter::Down(const Hit& at, const PointerEvent& e) {
    Press p;
    p.scene = at.scene;
    p.node = at.node;
    p.data = {e.pointerId, e.position, e.position, {0, 0}};
    // Each kind is looked up separately, so a button inside a scrolling list can take the press
    // and the click while the list takes the drag.
    FindHandler(p.node, Kind::Press, &p.press);
    FindHandler(p.node, Kind::Click, &p.click);
    FindHandler(p.node, Kind::Drag, &p.drag);
    if (auto* h = AsHandler(p.press)) h->OnPointerDown(p.data);
    presses_[e.pointerId] = p;
}

void PointerRouter::Move(const PointerEvent& e) {
    auto it = presses_.find(e.pointerId);
    // Moves without a press, such as a mouse passing over, are dropped.
    if (it == presses_.end()) return;
    Press& p = it->second;
    // Must come before the position is overwritten, as it is the step since the last event.
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    if (!p.dragging && Alive(p.drag) &&
        (e.position - p.data.pressPosition).Length() >= kDragThreshold) {
        p.dragging = true;
        AsHandler(p.drag)->OnBeginDrag(p.data);
    }
    // The move that begins a drag is also its first OnDrag. The target is checked again because
    // OnBeginDrag may have switched it off.
    if (p.dragging && Alive(p.drag)) AsHandler(p.drag)->OnDrag(p.data);
}

void PointerRouter::Up(const Hit& at, const PointerEvent& e) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) return;
    Press p = it->second;
    presses_.erase(it);
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    if (Alive(p.press)) AsHandler(p.press)->OnPointerUp(p.data);
    // A press that became a drag never ends in a click, even if its drag target is inactive by
    // now.
    if (p.dragging) {
        if (Alive(p.drag)) AsHandler(p.drag)->OnEndDrag(p.data);
        return;
    }
    // The click goes to what is under the pointer in the scene of the press.
    Node* under = at.scene == p.scene ? at.node : HitTest(*p.scene, e.position);
    Component* clickAtUp = nullptr;
    FindHandler(under, Kind::Click, &clickAtUp);
    // The release must lead to the same component as the press did. Going down on a button's label
    // and up on its icon still clicks the button; going up on another control clicks neither.
    if (Alive(p.click) && clickAtUp == p.click) AsHandler(p.click)->OnPointerClick(p.data);
}

// The wheel goes to the nearest scrolling control under the pointer that accepts input.
void PointerRouter::Scroll(const Hit& at, const PointerEvent& e) {
    Component* owner = nullptr;
    PointerHandler* h = FindHandler(at.node, Kind::Scroll, &owner);
    if (h && Alive(owner) && h->AcceptsInput())
        h->OnScroll({e.pointerId, e.position, e.position, e.scroll});
}

}  // namespace kb
