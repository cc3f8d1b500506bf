#pragma once

#include <string>

#include "engine/Component.h"

namespace kb {

class Image;
class Node;

// One slot of the order window; empty when its image shows no picture. A slot whose item is in
// the bento is ticked off: its picture fades and its mark shows.
class OrderSlot : public Component {
public:
    Image* slotImage = nullptr;  // scene-set
    Node* placedMark = nullptr;  // scene-set, may be absent

    void Start() override { SetSlotImage(""); }
    void SetSlotImage(const std::string& image);
    bool IsEmpty() const;
    void SetPlaced(bool placed);
    bool IsPlaced() const { return placed_; }

private:
    bool placed_ = false;
};

}  // namespace kb
