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

}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->rect().anchorMin = {0, 0};
    root_->rect().anchorMax = {0, 0};
    root_->rect().pivot = {0, 0};
    root_->SetScene(this);
}

// The scheduler is declared after the root, so sequences end before the nodes they run on.
Scene::~Scene() {
    tearingDown_ = true;
    if (built_) NotifyDestroy(*root_);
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
    if (componentsStale_) RebuildComponentLists();
    // Only the frame's start rebuilds the lists: a change made during the frame shows from the
    // next.
    // A component that cannot start yet (switched off) stays listed without starting anything.
    bool started = false;
    for (auto* c : starting_)
        if (!c->started_ && c->awoken_ && Runs(*c)) {
            c->started_ = true;
            started = true;
            c->Start();
        }
    if (started) std::erase_if(starting_, [](const Component* c) { return c->started_; });
    bool idle = false;  // some component turned out to have nothing to do each frame
    for (auto* c : updating_)
        if (c->started_ && Runs(*c)) {
            c->Update(dt);
            idle = idle || !c->updates_;
        }
    if (idle) std::erase_if(updating_, [](const Component* c) { return !c->updates_; });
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
        if (s->started_ && Runs(*s)) s->RefreshLook();
}

void Scene::RebuildComponentLists() {
    componentsStale_ = false;
    listVersion_ = treeVersion_;
    updating_.clear();
    starting_.clear();
    looks_.clear();
    if (root_->active_ && !root_->destroyed_) ListComponents(*root_);
}

void Scene::ListComponents(const Node& node) {
    for (auto& c : node.components_) {
        if (c->updates_) updating_.push_back(c.get());
        if (!c->started_) starting_.push_back(c.get());
        if (c->roles_ & kSelectableRole) {
            auto* control = static_cast<Selectable*>(c.get());
            control->interactable.CountChangesIn(engine_.lookChanges());
            looks_.push_back(control);
        }
        if (c->roles_ & kCanvasGroupRole)
            static_cast<CanvasGroup*>(c.get())->interactable.CountChangesIn(engine_.lookChanges());
    }
    // Hidden and destroyed subtrees are skipped before the call rather than inside it.
    for (auto& child : node.children_)
        if (child->active_ && !child->destroyed_) ListComponents(*child);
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
