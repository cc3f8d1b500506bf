/*
 * Start takes the movement limits from the parent's MiniRoomSize and looks up the node's own
 * MiniRoomObject; from then on a press makes that object the room's selection, and each drag event
 * moves the node by the pointer's delta within those limits.
 */
#include "miniroom/MiniRoomDraggable.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "miniroom/MiniRoomHandler.h"
#include "miniroom/MiniRoomObject.h"
#include "miniroom/MiniRoomSize.h"

namespace kb {

namespace {

// Below the minimum gives the minimum, above the maximum the maximum.
float Clamp(float v, Vec2 limits) {
    return std::max(limits.x, std::min(v, limits.y));
}

}  // namespace

Vec2 DraggedPosition(Vec2 position, Vec2 delta, Vec2 xLimits, Vec2 yLimits) {
    // With limits of (-100, 100), x at 90 moved by 30 stops at 100, while y still takes its full
    // delta.
    return {Clamp(position.x + delta.x, xLimits), Clamp(position.y + delta.y, yLimits)};
}

void MiniRoomDraggable::Start() {
    if (Node* parent = node().parent())
        if (auto* room = parent->GetComponent<MiniRoomSize>()) {
            xLimits = room->xSize;
            yLimits = room->ySize;
        }
    roomObject = node().GetComponent<MiniRoomObject>();
}

void MiniRoomDraggable::OnPointerDown(const PointerEventData&) {
    Log::Info("Clicked");
    if (auto* room = MiniRoomHandler::Instance) room->SetSelectedObject(roomObject);
}

void MiniRoomDraggable::OnDrag(const PointerEventData& e) {
    RectTransform& rect = node().rect();
    rect.anchoredPosition = DraggedPosition(rect.anchoredPosition, e.delta, xLimits, yLimits);
}

}  // namespace kb
