#include "engine/widgets/Selectable.h"

#include "engine/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace kb {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(node());
}

void Selectable::Update(float) {
    if (!targetGraphic) return;
    targetGraphic->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace kb
