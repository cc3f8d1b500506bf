#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Text;

// The relaxed window's translated title.
class RelaxedBentoUI : public Component {
public:
    Text* windowTitle = nullptr;  // scene-set

    void Start() override;

private:
    Subscription translated_;
};

}  // namespace kb
