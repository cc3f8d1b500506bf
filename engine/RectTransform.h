#pragma once

#include "engine/Math.h"

namespace kb {

// A node's placement inside its parent's rectangle. Coordinates are canvas pixels with y pointing
// down; anchors and pivot are fractions of the parent's (anchors) or own (pivot) rectangle, (0,0)
// being the top-left corner.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // pivot offset from the anchor reference point
    Vec2 sizeDelta{100, 100};     // size minus the anchors' span
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees about the screen axis, counter-clockwise
    float turn = 0;      // degrees about the vertical axis, drawn as a horizontal squash

    // Size in pixels given the parent's size.
    Vec2 Size(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // Sets the size for the current anchors.
    void SetSize(Vec2 size, Vec2 parentSize) {
        sizeDelta = {size.x - parentSize.x * (anchorMax.x - anchorMin.x),
                     size.y - parentSize.y * (anchorMax.y - anchorMin.y)};
    }
};

}  // namespace kb
