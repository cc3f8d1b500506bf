/*
 * Turns a pointer position into a value between two limits and moves the fill and handle anchors
 * to show it. Presses and drags go through SetFromPointer to SetValue, which runs the change
 * actions; Awake applies the scene's value without running them.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace kb {

void Slider::Awake() {
    Selectable::Awake();
    SetValueWithoutNotify(value_);
}

float Slider::Clamp(float v) const {
    // The limits are ordered first because std::clamp needs low before high, and minValue may be
    // the larger one.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float clamped = Clamp(v);
    // The clamped value is compared, so with whole numbers a move from 2 to 2.4 runs no actions.
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->rect().anchorMin.x = 0;
        fillRect->rect().anchorMax.x = t;
    }
    if (handleRect) {
        handleRect->rect().anchorMin.x = t;
        handleRect->rect().anchorMax.x = t;
    }
}

void Slider::SetFromPointer(Vec2 position) {
    if (!IsInteractable()) return;
    Affine inv;
    if (!node().WorldMatrix().Invert(inv)) return;
    Vec2 local = inv.Apply(position);
    Rect r = node().LocalRect();
    float t = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0;
    // With limits 0 and 10, a pointer a quarter of the way along gives 2.5, which whole numbers
    // round to 3.
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

}  // namespace kb
