#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace kb {

class Node;

// Windows pop in whenever shown and pop out through DisableObject, with their sounds.
class AnimateWindowOpenClose : public Component {
public:
    std::vector<Node*> windowToAnimate;  // scene-set
    float speed = 0.5f;                  // seconds

    void OnEnable() override;
    void DisableObject();

private:
    // Scales each window from `from` to `to`; false when a missing entry cut the walk short.
    bool Animate(float from, float to);
    Routine HideAfterClosing();
};

}  // namespace kb
