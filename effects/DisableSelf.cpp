#include "effects/DisableSelf.h"

#include "engine/Node.h"

namespace kb {

void DisableSelf::DisableInstantObject() {
    node().SetActive(false);
}

void DisableSelf::Update(float dt) {
    if (!timerDisableSelf) return;
    // The countdown is not reset: shown again, the object hides in the next frame.
    timeToDisable -= dt;
    if (timeToDisable <= 0) node().SetActive(false);
}

}  // namespace kb
