#include "engine/widgets/CanvasGroup.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace kb {

namespace {

// Visits the enabled groups of `groups` (nearest first) until `f` says stop or one ignores its
// parents.
template <class Groups, class F>
void VisitGroups(const Groups& groups, F f) {
    for (const CanvasGroup* g : groups) {
        if (!g || !g->enabled()) continue;
        if (!f(*g) || g->ignoreParentGroups) return;
    }
}

// The groups from the node up, found as they are visited.
class AncestorGroups {
public:
    explicit AncestorGroups(const Node& node) : node_(node) {}
    struct Iterator {
        const Node* at;
        const CanvasGroup* operator*() const { return at->GetComponent<CanvasGroup>(); }
        Iterator& operator++() {
            at = at->parent();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return at != o.at; }
    };
    Iterator begin() const { return {&node_}; }
    Iterator end() const { return {nullptr}; }

private:
    const Node& node_;
};

template <class F>
void ForEachGroup(const Node& node, F f) {
    VisitGroups(AncestorGroups(node), f);
}

bool Interactable(const auto& groups) {
    bool ok = true;
    VisitGroups(groups, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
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
    return Interactable(AncestorGroups(node));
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
    return Interactable(groups_);
}

}  // namespace kb
