/*
 * Answers whether the canvas groups around a node let it take input, caching the groups found on
 * the way up.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace kb {

bool CanvasGroupChain::InteractableAt(const Node& node) {
    const Scene* scene = node.scene();
    // Outside a scene no version tracks changes, so the search is repeated on each call.
    if (!scene || &node != node_ || scene->ancestryVersion() != ancestryVersion_) {
        groups_.clear();
        for (const Node* n = &node; n; n = n->parent())
            if (auto* g = n->GetComponent<CanvasGroup>()) groups_.push_back(g);
        node_ = &node;
        ancestryVersion_ = scene ? scene->ancestryVersion() : 0;
    }
    for (const CanvasGroup* g : groups_)
        if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace kb
