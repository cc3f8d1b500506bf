#include "orders/OrderSlot.h"

#include "engine/widgets/Image.h"

namespace kb {

void OrderSlot::SetSlotImage(const std::string& image) {
    if (!slotImage) return;
    slotImage->sprite = image;
    slotImage->color = Color{1, 1, 1, image.empty() ? 0.0f : 1.0f};
}

bool OrderSlot::IsEmpty() const { return !slotImage || slotImage->sprite.empty(); }

}  // namespace kb
