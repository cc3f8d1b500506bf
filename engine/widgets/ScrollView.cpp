/*
 * Moves a content node inside the component's own rectangle by drag, scroll or normalized
 * position. Each of these paths ends in Clamp, which works out the range afresh from the current
 * sizes. Dragging also records a velocity, and Update spends it as a glide once dragging_ is
 * false.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace kb {

// Content 500 high at scale 2 in a view 300 high gives 700. Content smaller than the view gives 0,
// which pins it to the start.
Vec2 ScrollView::ScrollRange() const {
    if (!content) return {0, 0};
    Vec2 view = node().Size();
    Vec2 size = content->Size() * content->rect().scale;
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

// Content positions run from 0 (start edge aligned) to -range (end edge aligned).
Vec2 ScrollView::Clamp(Vec2 p) const {
    Vec2 range = ScrollRange();
    return {std::clamp(p.x, -range.x, 0.0f), std::clamp(p.y, -range.y, 0.0f)};
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {0, 0};
}

Vec2 ScrollView::MoveBy(Vec2 delta) {
    Vec2 d{horizontal ? delta.x : 0, vertical ? delta.y : 0};
    content->rect().anchoredPosition = Clamp(content->rect().anchoredPosition + d);
    return d;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    if (!content) return;
    Vec2 d = MoveBy(e.delta);
    // A frame time of 0 would divide by zero, so one sixtieth of a second stands in.
    float dt = clock().unscaledDeltaTime > 0 ? clock().unscaledDeltaTime : 1.0f / 60;
    velocity_ = d * (1.0f / dt);
}

void ScrollView::OnScroll(const PointerEventData& e) {
    if (!content) return;
    MoveBy(e.delta);
    velocity_ = {0, 0};
}

void ScrollView::Update(float) {
    if (dragging_ || !content || (velocity_.x == 0 && velocity_.y == 0)) return;
    float dt = clock().unscaledDeltaTime;
    content->rect().anchoredPosition = Clamp(content->rect().anchoredPosition + velocity_ * dt);
    // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed of
    // 100 falls to 13.5 after one second, in however many frames.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (velocity_.Length() < 1) velocity_ = {0, 0};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 0};
    Vec2 range = ScrollRange();
    Vec2 p = content->rect().anchoredPosition;
    return {range.x > 0 ? -p.x / range.x : 0, range.y > 0 ? -p.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    if (!content) return;
    Vec2 range = ScrollRange();
    content->rect().anchoredPosition = Clamp({-n.x * range.x, -n.y * range.y});
    velocity_ = {0, 0};
}

}  // namespace kb
