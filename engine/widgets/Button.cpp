/*
 * Runs the click actions if the button is interactable when clicked.
 */
#include "engine/widgets/Button.h"

namespace kb {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace kb
