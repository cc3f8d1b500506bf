#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace kb {

class MiniRoomObject;

// Moves a placed object with the pointer inside the room's rectangle, each axis held at its
// edge on its own; a press selects the object.
class MiniRoomDraggable : public Component, public PointerHandler {
public:
    Vec2 xLimits{-1e9f, 1e9f};  // (min, max), the parent's MiniRoomSize
    Vec2 yLimits{-1e9f, 1e9f};
    MiniRoomObject* roomObject = nullptr;

    void Start() override;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
};

// `position` moved by `delta`, each axis clamped to its (min, max).
Vec2 DraggedPosition(Vec2 position, Vec2 delta, Vec2 xLimits, Vec2 yLimits);

}  // namespace kb
