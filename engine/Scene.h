#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"
#include "engine/Tween.h"

namespace kb {

class Engine;
class Component;
class Selectable;

// A tree of nodes under one root the size of the canvas, with its timed sequences and tweens.
// Frame order: input routing, Start of new components, Update, timed sequences, tweens,
// (drawing), end-of-frame sequences, destruction of destroyed nodes.
class Scene {
public:
    static constexpr Vec2 kCanvas{720, 1280};

    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }
    Node* FindPath(std::string_view path);  // from the root, without the root's own name
    RoutineScheduler& routines() { return routines_; }
    Tweens& tweens() { return tweens_; }

    // Calls Awake on every component in scene order, then OnEnable on those that are visible.
    void Build();
    bool built() const { return built_; }
    // True while the scene is being destroyed: components hear OnDisable without being hidden.
    bool tearingDown() const { return tearingDown_; }

    void Frame();
    void EndOfFrame();

    // Nodes call these; not for game code.
    void ComponentAdded(Component& component);
    void SubtreeAttached(Node& node);
    void NodeActivationChanged(Node& node, bool nowActive);
    void QueueDestroy(Node& node);
    // The node's subtree may have components to list, or to list in another place: it was shown,
    // attached, moved or given a component. The lists take it in at the next frame's start.
    void ListLater(Node& node);
    // A node was hidden or destroyed: its subtree leaves the lists at the next frame's start.
    void NodeHidden() {
        listsStale_ = true;
        ++treeVersion_;
    }
    // A subtree leaves the scene: its components leave the lists at once, before they can go.
    void Unlist(Node& subtree);
    // A node changed parents or gained a component: what was derived from ancestors is stale.
    void AncestryChanged() { ++ancestryVersion_; }
    // Changes whenever a node changes parents or gains a component, so that what is derived from
    // a node's ancestors can be kept until then.
    std::uint64_t ancestryVersion() const { return ancestryVersion_; }
    // A search by name or path may find another node: a child added, removed, renamed or
    // destroyed (the engine counts such changes for all its scenes).
    void PathsChanged();

private:
    void AwakeAndEnable(Node& node);
    // Brings the component lists up to date with the tree: what was hidden, destroyed or moved
    // leaves them, and what was shown, attached or moved comes in at its place in scene order.
    void RefreshComponentLists();
    // Every listed component sits on a visible node until the tree changes, so until then only
    // its own switch is asked.
    bool Runs(const Component& c) const {
        return treeVersion_ == listVersion_ ? c.enabled_ : c.isActiveAndEnabled();
    }
    // The controls look at their state again, when something their looks depend on may have
    // changed since they last did.
    void RefreshLooks(bool started);
    // The components of the visible part of the node's subtree, in scene order, as the lists take
    // them.
    struct Listing {
        std::vector<Component*> updating, starting;
        std::vector<Selectable*> looks;
    };
    void ListComponents(const Node& node, Listing& out);
    // Lists the subtree's components at their place, unless it is hidden, outside the tree or
    // comes in with a pending node above it.
    void TakeIn(Node& node);
    // Marks the subtree's components as leaving the lists (in `leaving_`); `forget` also drops
    // its nodes from the pending ones.
    void MarkLeaving(Node& node, bool forget);
    void DestroyQueued();
    void NotifyDestroy(Node& node);

    Engine& engine_;
    std::string name_;
    std::unique_ptr<Node> root_;
    Tweens tweens_;
    RoutineScheduler routines_;
    bool built_ = false;
    bool tearingDown_ = false;
    std::vector<Node*> destroyQueue_;
    // Of the components of visible nodes, in scene order, the ones that may still do something
    // each frame and the ones still to start, kept up to date at each frame's start. A slot of a
    // component that left the scene during a frame is null until then.
    std::vector<Component*> updating_;
    std::vector<Component*> starting_;
    std::vector<Selectable*> looks_;  // the controls of visible nodes
    // The nodes whose subtrees the lists take in at the next frame's start, each marked
    // `listPending_`; one below another of them comes in with that one.
    std::vector<Node*> pending_;
    Listing listing_;                  // kept for its room
    std::vector<Component*> leaving_;  // the components marked `leaving_`
    // What the controls' looks were last worked out from: Engine::lookChanges(), the
    // component lists and the ancestry.
    std::uint64_t lookChanges_ = 0, lookListVersion_ = 0, lookAncestryVersion_ = 0;
    bool listsStale_ = true;
    std::uint64_t treeVersion_ = 1;
    std::uint64_t listVersion_ = 0;  // treeVersion_ when the lists were rebuilt
    std::uint64_t ancestryVersion_ = 1;
};

}  // namespace kb
