/*
 * Works out a control's look from its own flag, the enclosing groups and the press, and tints the
 * target graphic to match. SetPressed just announces a change; the colour itself is written in
 * RefreshLook.
 */
#include "engine/widgets/Selectable.h"

#include "engine/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace kb {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && groups_.InteractableAt(node());
}

Selectable::Look Selectable::CurrentLook() const {
    // Disabled is tested first, so it wins over a press still being held.
    return !IsInteractable() ? Look::Disabled : pressed_ ? Look::Pressed : Look::Normal;
}

void Selectable::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    LookChanged();
}

void Selectable::RefreshLook() {
    if (!targetGraphic) return;
    Look look = CurrentLook();
    // The graphic is compared too, so a newly assigned target is tinted even when the look stays
    // the same.
    if (look == look_ && targetGraphic == tintedGraphic_) return;
    look_ = look;
    tintedGraphic_ = targetGraphic;
    targetGraphic->tint = look == Look::Disabled  ? disabledColor
                          : look == Look::Pressed ? pressedColor
                                                  : normalColor;
}

}  // namespace kb
