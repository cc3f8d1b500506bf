#include "engine/widgets/CanvasGroup.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace kb {

namespace {

// One group on the way up from a node: false when the walk ends there, because `f` says so or
// the group ignores its parents. Disabled groups count for nothing.
template <class F>
bool Visit(const CanvasGroup* g, F& f) {
    if (!g || !g->enabled()) return true;
    return f(*g) && !g->ignoreParentGroups;
}

template <class F>
void ForEachGroup(const Node& node, F f) {
    for (const Node* n = &node; n; n = n->parent())
        if (!Visit(n->GetComponent<CanvasGroup>(), f)) return;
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

bool CanvasGroupChain::InteractableAt(const Node& node) {
    const Scene* scene = node.scene();
    if (!scene || &node != node_ || scene->ancestryVersion() != ancestryVersion_) {
        groups_.clear();
        for (const Node* n = &node; n; n = n->parent())
            if (auto* g = n->GetComponent<CanvasGroup>()) groups_.push_back(g);
        node_ = &node;
        ancestryVersion_ = scene ? scene->ancestryVersion() : 0;
    }
    bool ok = true;
    auto interactable = [&](const CanvasGroup& g) { return ok = g.interactable; };
    for (const CanvasGroup* g : groups_)
        if (!Visit(g, interactable)) break;
    return ok;
}

}  // namespace kb
