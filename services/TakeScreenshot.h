#pragma once

#include "engine/Component.h"

namespace kb {

// The screenshot button: a picture of the screen at its own size.
class TakeScreenshot : public Component {
public:
    void DoIt();
};

}  // namespace kb
