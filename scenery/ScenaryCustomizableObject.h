#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "records/SCSOBuilder.h"

namespace kb {

class Image;

// One scenery slot of the shop: shows the picture of the record chosen for it on its own image.
// The scene names its default record; a choice later puts a catalogue copy here.
class ScenaryCustomizableObject : public Component {
public:
    std::string sCSOBuilderName;  // scene-set, as "sCSOBuilder": the default record's name
    std::shared_ptr<SCSOBuilder> sCSOBuilder;

    // Resolves the default record.
    void Awake() override;
    // Shows the record the slot starts with.
    void Start() override;

    // Shows another record; given none, keeps the current one.
    void SetSCSOBuilder(std::shared_ptr<SCSOBuilder> record);
    // Puts a picture on the slot's image.
    void UpdateImage(const std::string& sprite);
    // The record shown.
    const std::shared_ptr<SCSOBuilder>& GetSCSOBuilder() const { return sCSOBuilder; }
};

}  // namespace kb
