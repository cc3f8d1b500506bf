#pragma once

#include "engine/Component.h"

namespace kb {

class Node;

// Fades and gates a whole subtree: alpha multiplies everything below, interactable=false makes
// the controls below refuse input, blocksRaycasts=false lets pointers pass through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the groups above and on a node.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);
};

}  // namespace kb
