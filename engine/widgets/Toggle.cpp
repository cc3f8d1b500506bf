/*
 * Keeps an on/off value and shows or hides a node to match. Clicks flip it through SetIsOn, which
 * runs the change actions; Awake applies the scene's value silently.
 */
#include "engine/widgets/Toggle.h"

#include "engine/Node.h"

namespace kb {

void Toggle::Awake() {
    Selectable::Awake();
    SetIsOnWithoutNotify(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace kb
