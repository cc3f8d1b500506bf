#include "engine/Scene.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Selectable.h"

namespace kb {

namespace {

void CollectComponents(Node& node, std::vector<Component*>& out) {
    for (auto& c : node.components()) out.push_back(c.get());
    for (std::size_t i = 0; i < node.childCount(); ++i) CollectComponents(*node.child(i), out);
}

int Depth(const Node* node) {
    int depth = 0;
    for (; node->parent(); node = node->parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in scene order, in which a node comes before its subtree and
// siblings come in their order.
bool Before(const Node* a, const Node* b) {
    int da = Depth(a), db = Depth(b);
    const Node* x = a;
    const Node* y = b;
    for (; da > db; --da) x = x->parent();
    for (; db > da; --db) y = y->parent();
    if (x == y) return y != b;  // one holds the other: the ancestor comes first
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    const Node& parent = *x->parent();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i) == x) return true;
        if (parent.child(i) == y) return false;
    }
    return false;
}

// Puts a subtree's components, in scene order, into a list in scene order at their place.
template <class T>
void InsertAt(std::vector<T*>& list, const std::vector<T*>& block, const Node& subtree) {
    if (block.empty()) return;
    auto at = std::partition_point(list.begin(), list.end(),
                                   [&](const T* c) { return Before(&c->node(), &subtree); });
    list.insert(at, block.begin(), block.end());
}

}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->rect().anchorMin = {0, 0};
    root_->rect().anchorMax = {0, 0};
    root_->rect().pivot = {0, 0};
    root_->SetScene(this);
    ListLater(*root_);
}

// The scheduler is declared after the root, so sequences end before the nodes they run on.
Scene::~Scene() {
    tearingDown_ = true;
    if (built_) NotifyDestroy(*root_);
}

void Scene::PathsChanged() {
    engine_.PathsChanged();
}

Node* Scene::FindPath(std::string_view path) {
    return root_->FindPath(path);
}

void Scene::Build() {
    if (built_) return;
    built_ = true;
    AwakeAndEnable(*root_);
}

void Scene::AwakeAndEnable(Node& node) {
    std::vector<Component*> all;
    CollectComponents(node, all);
    for (auto* c : all)
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    for (auto* c : all)
        if (c->isActiveAndEnabled() && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
}

void Scene::ComponentAdded(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.isActiveAndEnabled() && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.OnEnable();
    }
}

void Scene::SubtreeAttached(Node& node) {
    AwakeAndEnable(node);
}

void Scene::NodeActivationChanged(Node& node, bool nowActive) {
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component* c = node.components()[i].get();
        if (nowActive && c->awoken_ && c->enabled_ && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        } else if (!nowActive && c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
            routines_.StopAll(c);  // a hidden object's sequences end, as they would on any engine
        }
    }
}

void Scene::QueueDestroy(Node& node) {
    destroyQueue_.push_back(&node);
}

void Scene::Frame() {
    const float dt = engine_.clock().deltaTime;
    // Only the frame's start brings the lists up to date: a change made during the frame shows
    // from the next.
    if (listsStale_) RefreshComponentLists();
    // A component that cannot start yet (switched off) stays listed without starting anything.
    bool started = false;
    for (auto* c : starting_)
        if (c && !c->started_ && c->awoken_ && Runs(*c)) {
            c->started_ = true;
            started = true;
            c->Start();
        }
    if (started) std::erase_if(starting_, [](const Component* c) { return c && c->started_; });
    bool idle = false;  // some component turned out to have nothing to do each frame
    for (auto* c : updating_)
        if (c && c->started_ && Runs(*c)) {
            c->Update(dt);
            idle = idle || !c->updates_;
        }
    if (idle) std::erase_if(updating_, [](const Component* c) { return c && !c->updates_; });
    routines_.Tick(engine_.clock());
    tweens_.Tick(engine_.clock());
    RefreshLooks(started);
}

void Scene::RefreshLooks(bool started) {
    if (!started && lookChanges_ == engine_.lookChanges() && lookListVersion_ == listVersion_ &&
        lookAncestryVersion_ == ancestryVersion_)
        return;
    lookChanges_ = engine_.lookChanges();
    lookListVersion_ = listVersion_;
    lookAncestryVersion_ = ancestryVersion_;
    for (Selectable* s : looks_)
        if (s && s->started_ && Runs(*s)) s->RefreshLook();
}

void Scene::ListLater(Node& node) {
    listsStale_ = true;
    ++treeVersion_;
    for (const Node* n = &node;; n = n->parent_) {
        if (!n) return;               // outside the tree: taken in once attached
        if (n->listPending_) return;  // comes in with a node above it
        if (n == root_.get()) break;
    }
    node.listPending_ = true;
    pending_.push_back(&node);
}

void Scene::Unlist(Node& subtree) {
    listsStale_ = true;
    ++treeVersion_;
    leaving_.clear();
    MarkLeaving(subtree, true);
    // Emptied rather than erased: the lists may be being walked.
    auto clear = [](auto*& c) {
        if (c && c->leaving_) c = nullptr;
    };
    std::for_each(updating_.begin(), updating_.end(), clear);
    std::for_each(starting_.begin(), starting_.end(), clear);
    std::for_each(looks_.begin(), looks_.end(), clear);
    for (Component* c : leaving_) c->leaving_ = false;
}

void Scene::MarkLeaving(Node& node, bool forget) {
    if (forget && node.listPending_) {
        node.listPending_ = false;
        std::erase(pending_, &node);
    }
    for (auto& c : node.components_) {
        c->leaving_ = true;
        leaving_.push_back(c.get());
    }
    for (auto& child : node.children_) MarkLeaving(*child, forget);
}

void Scene::RefreshComponentLists() {
    // Destroyed since the last frame's end, these are in the tree until this frame's end.
    for (Node* n : destroyQueue_) Unlist(*n);
    listsStale_ = false;
    listVersion_ = treeVersion_;
    // What comes in again leaves first, so that what stays keeps its order in the tree as it is
    // now; so do the components of hidden nodes and those that left the scene.
    leaving_.clear();
    for (Node* n : pending_) MarkLeaving(*n, false);
    auto gone = [](const Component* c) {
        return !c || c->leaving_ || !c->node_->activeInHierarchy_;
    };
    std::erase_if(updating_, gone);
    std::erase_if(starting_, gone);
    std::erase_if(looks_, gone);
    for (Component* c : leaving_) c->leaving_ = false;
    for (Node* n : pending_) TakeIn(*n);
    for (Node* n : pending_) n->listPending_ = false;
    pending_.clear();
}

void Scene::TakeIn(Node& node) {
    for (const Node* n = node.parent_; n; n = n->parent_)
        if (n->listPending_) return;  // taken in with that node
    for (const Node* n = &node;; n = n->parent_) {
        if (!n || !n->active_ || n->destroyed_) return;
        if (n == root_.get()) break;
    }
    listing_.updating.clear();
    listing_.starting.clear();
    listing_.looks.clear();
    ListComponents(node, listing_);
    InsertAt(updating_, listing_.updating, node);
    InsertAt(starting_, listing_.starting, node);
    InsertAt(looks_, listing_.looks, node);
}

void Scene::ListComponents(const Node& node, Listing& out) {
    for (auto& c : node.components_) {
        if (c->updates_) out.updating.push_back(c.get());
        if (!c->started_) out.starting.push_back(c.get());
        if (c->roles_ & kSelectableRole) {
            auto* control = static_cast<Selectable*>(c.get());
            control->interactable.CountChangesIn(engine_.lookChanges());
            out.looks.push_back(control);
        }
        if (c->roles_ & kCanvasGroupRole)
            static_cast<CanvasGroup*>(c.get())->interactable.CountChangesIn(engine_.lookChanges());
    }
    // Hidden and destroyed subtrees are skipped before the call rather than inside it.
    for (auto& child : node.children_)
        if (child->active_ && !child->destroyed_) ListComponents(*child, out);
}

void Scene::EndOfFrame() {
    routines_.TickEndOfFrame(engine_.clock());
    DestroyQueued();
}

void Scene::NotifyDestroy(Node& node) {
    std::vector<Component*> all;
    CollectComponents(node, all);
    for (auto* c : all) {
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        routines_.StopAll(c);
        engine_.ComponentDestroyed(*c);
    }
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        tweens_.CancelAll(n);
        for (std::size_t i = 0; i < n->childCount(); ++i) stack.push_back(n->child(i));
    }
}

void Scene::DestroyQueued() {
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Only the topmost destroyed nodes: their subtrees go with them.
        std::erase_if(queue, [](Node* n) {
            for (Node* p = n->parent(); p; p = p->parent())
                if (p->destroyed()) return true;
            return false;
        });
        std::sort(queue.begin(), queue.end());
        queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
        for (Node* n : queue) NotifyDestroy(*n);
        for (Node* n : queue)
            if (Node* p = n->parent()) p->DetachChild(*n);
    }
}

}  // namespace kb
