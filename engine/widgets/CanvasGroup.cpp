#include "engine/widgets/CanvasGroup.h"

#include "engine/Node.h"

namespace kb {

namespace {

// Walks the groups from the node up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Node& node, F f) {
    for (const Node* n = &node; n; n = n->parent()) {
        auto* g = n->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!f(*g) || g->ignoreParentGroups) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    float a = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace kb
