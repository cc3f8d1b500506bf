#pragma once

#include "engine/widgets/ActionList.h"
#include "engine/widgets/Selectable.h"

namespace kb {

class Node;

// A horizontal bar: the fill rectangle's right anchor follows the value; dragging sets it.
class Slider : public Selectable {
public:
    Node* fillRect = nullptr;
    Node* handleRect = nullptr;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ActionList<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);  // clamps; runs the change actions when the value changes
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;

    void Awake() override;
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    float value_ = 0;  // scene-set initial value

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 position);
};

}  // namespace kb
