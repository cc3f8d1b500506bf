#pragma once

#include <string>

#include "engine/Component.h"

namespace kb {

class Image;

// One slot of the order window; empty when its image shows no picture.
class OrderSlot : public Component {
public:
    Image* slotImage = nullptr;  // scene-set

    void Start() override { SetSlotImage(""); }
    void SetSlotImage(const std::string& image);
    bool IsEmpty() const;
};

}  // namespace kb
