#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/widgets/InteractableFlag.h"

namespace kb {

class Node;

// Fades and gates a whole subtree: alpha multiplies everything below (at 0 nothing below is
// drawn), interactable=false makes the controls below refuse input, blocksRaycasts=false lets
// pointers pass through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    InteractableFlag interactable = true;
    bool blocksRaycasts = true;

    std::uint8_t Roles() const override { return kCanvasGroupRole; }
};
template <>
inline constexpr std::uint8_t kRoleOf<CanvasGroup> = kCanvasGroupRole;

// The groups on a node and its ancestors, found once and kept until a node changes parents or gains
// a component, so that a control can ask every frame whether it is interactable without searching
// its ancestors.
class CanvasGroupChain {
public:
    // False when an enabled group on the node or above it is not interactable.
    bool InteractableAt(const Node& node);

private:
    std::vector<const CanvasGroup*> groups_;  // nearest first, one per node that has one
    const Node* node_ = nullptr;
    std::uint64_t ancestryVersion_ = 0;
};

}  // namespace kb
