#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace kb {

class Node;

// Drags its content inside the viewport (its own rectangle, which clips what it shows), keeping
// the content's edges within the viewport, with a short glide after release.
class ScrollView : public Component, public PointerHandler {
public:
    Node* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    float decelerationRate = 0.135f;  // velocity kept per second after release

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override { dragging_ = false; }
    bool HandlesScroll() const override { return true; }
    void OnScroll(const PointerEventData& e) override;
    void Update(float dt) override;

    // 0 = start (left/top), 1 = end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

private:
    Vec2 Clamp(Vec2 position) const;
    // Moves the content along the scrolling axes, within its range; returns the move asked for.
    Vec2 MoveBy(Vec2 delta);
    Vec2 ScrollRange() const;

    bool dragging_ = false;
    Vec2 velocity_;
};

}  // namespace kb
