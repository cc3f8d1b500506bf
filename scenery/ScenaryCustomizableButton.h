#pragma once

#include <memory>

#include "engine/Component.h"
#include "records/SCSOBuilder.h"

namespace kb {

class ScenaryCustomizableObject;

// One selection button of the customization window: shows an unlocked record's icon on its first
// child and, when pressed, shows the record in the shop's slot of its category.
class ScenaryCustomizableButton : public Component {
public:
    std::shared_ptr<SCSOBuilder> sCSOBuilder;  // the record offered, a catalogue copy
    ScenaryCustomizableObject* customizableObject = nullptr;  // the slot, or none

    // Binds the press.
    void Start() override;
    // Puts the record's icon (its picture when it has none) on the first child's image.
    void SetIcon();
    // Shows the record in the slot; nothing without a slot or a record.
    void OnClick();
};

}  // namespace kb
