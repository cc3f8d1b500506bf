/*
 * Keeps a slot's picture, fade and mark in step, with the image's sprite text as the record of
 * whether the slot is filled.
 */
#include "orders/OrderSlot.h"

#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace kb {

namespace {
constexpr float kPlacedAlpha = 0.45f;
}

void OrderSlot::SetSlotImage(const std::string& image) {
    if (!slotImage) return;
    slotImage->sprite = image;
    slotImage->color = Color{1, 1, 1, image.empty() ? 0.0f : 1.0f};
    // A new picture starts unticked, whatever the last one was.
    placed_ = false;
    if (placedMark) placedMark->SetActive(false);
}

bool OrderSlot::IsEmpty() const {
    return !slotImage || slotImage->sprite.empty();
}

void OrderSlot::SetPlaced(bool placed) {
    // An empty slot cannot be ticked off.
    if (IsEmpty()) placed = false;
    placed_ = placed;
    if (slotImage && !IsEmpty()) slotImage->color.a = placed ? kPlacedAlpha : 1.0f;
    if (placedMark) placedMark->SetActive(placed);
}

}  // namespace kb
