#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

// Hides its object after a countdown, or tells listeners it is done (animations end with
// DisableInstant).
class DisableSelf : public Component {
public:
    bool timerDisableSelf = false;  // scene-set
    float timeToDisable = 0;
    Event<EmptyRecord> onDisable;

    void Update(float dt) override;
    void DisableInstant() { onDisable.Raise(this, {}); }
    void DisableInstantObject();
};

}  // namespace kb
