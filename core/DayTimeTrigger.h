#pragma once

#include "engine/Component.h"
#include "engine/widgets/ActionList.h"

namespace kb {

// Runs its scene-bound actions once a day, when the day timer falls to a share of the day's
// length (the scene uses it to start the evening sky).
class DayTimeTrigger : public Component {
public:
    float fraction = 0.3f;  // scene-set: share of the day left
    ActionList<> onReached;

    void Update(float dt) override;

private:
    bool armed_ = true;
};

}  // namespace kb
