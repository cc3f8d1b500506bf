#pragma once

#include "engine/widgets/ActionList.h"
#include "engine/widgets/Selectable.h"

namespace kb {

class Node;

class Toggle : public Selectable {
public:
    Node* graphic = nullptr;  // shown while on
    ActionList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // runs the change actions when the value changes
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    bool HandlesClick() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;

    bool isOn_ = true;  // scene-set initial value
};

}  // namespace kb
