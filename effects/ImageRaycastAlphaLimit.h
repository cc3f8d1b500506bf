#pragma once

#include "engine/Component.h"

namespace kb {

// Lets taps on fully transparent pixels of the object's image pass through.
class ImageRaycastAlphaLimit : public Component {
public:
    void OnEnable() override;
};

}  // namespace kb
