#pragma once

#include "engine/Math.h"

namespace kb {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // canvas pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last drag event
};

// Implemented by components that take pointer input. Each kind of event goes to the nearest
// component, from the hit node up through its ancestors, that handles that kind.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesClick() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    // Whether the control currently accepts input (interactable, not in a non-interactable group).
    virtual bool AcceptsInput() const { return true; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // A mouse wheel turned over the node; `delta` is the movement it asks for.
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace kb
