// The scene keeps its lists of the components to start and to update up to date with each change
// to the tree instead of making them again: these tests hold them to a walk of the tree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

using Journal = std::vector<std::string>;

// Notes its starts and, unless idle (without an Update of its own), its updates.
class Noting : public Component {
public:
    Noting(Journal* journal, std::string tag, bool idle)
        : journal_(journal), tag_(std::move(tag)), idle_(idle) {}
    void Start() override { journal_->push_back(tag_ + ".Start"); }
    void Update(float dt) override {
        if (idle_) return Component::Update(dt);
        journal_->push_back(tag_ + ".Update");
    }
    bool started = false;  // as the model below expects
    const std::string& tag() const { return tag_; }
    bool idle() const { return idle_; }

private:
    Journal* journal_;
    std::string tag_;
    bool idle_;
};

bool Destroyed(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (n->destroyed()) return true;
    return false;
}

void Walk(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (std::size_t i = 0; i < node.childCount(); ++i) Walk(*node.child(i), visit);
}

// What a frame does, worked out from the tree as it stands: the visible, enabled components in
// scene order start (those that have not yet), then the busy ones update.
Journal ExpectedFrame(Node& root) {
    Journal starts, updates;
    std::function<void(Node&)> visit = [&](Node& node) {
        if (!node.activeSelf() || node.destroyed()) return;
        for (auto& c : node.components()) {
            auto* noting = dynamic_cast<Noting*>(c.get());
            if (!noting || !noting->enabled()) continue;
            if (!noting->started) starts.push_back(noting->tag() + ".Start");
            noting->started = true;
            if (!noting->idle()) updates.push_back(noting->tag() + ".Update");
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) visit(*node.child(i));
    };
    visit(root);
    starts.insert(starts.end(), updates.begin(), updates.end());
    return starts;
}

// Random changes of every kind between frames: shown and hidden, added, destroyed, moved among
// siblings and to other parents, taken out and put back, given components, switched off and on.
TEST(ComponentLists, FollowEveryChangeToTheTreeInSceneOrder) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Journal journal;
        test::TestWorld w;
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        int made = 0;
        auto addNoting = [&](Node& node) {
            // Every other component is idle: it starts, then drops out of the updates.
            bool idle = below(2) == 0;
            node.AddComponent<Noting>(&journal, "c" + std::to_string(made++), idle);
        };
        for (int i = 0; i < 12; ++i) addNoting(w.root().CreateChild("n" + std::to_string(i)));
        w.scene().Build();
        for (int frame = 0; frame < 400; ++frame) {
            std::vector<Node*> nodes;  // in the tree and not destroyed
            Walk(w.root(), [&](Node& n) {
                if (&n != &w.root() && !Destroyed(n)) nodes.push_back(&n);
            });
            auto any = [&]() -> Node& { return *nodes[below(static_cast<int>(nodes.size()))]; };
            // A parent for `node` outside its own subtree.
            auto parentFor = [&](Node& node) -> Node& {
                Node* p = &w.root();
                for (int tries = 0; tries < 8; ++tries) {
                    Node& candidate = any();
                    bool inside = false;
                    for (Node* n = &candidate; n; n = n->parent()) inside = inside || n == &node;
                    if (!inside) return candidate;
                }
                return *p;
            };
            for (int change = below(8); change > 0 && !nodes.empty(); --change) {
                Node& node = any();
                switch (below(8)) {
                    case 0:
                        node.SetActive(!node.activeSelf());
                        break;
                    case 1:
                        if (nodes.size() < 60) {
                            auto child = std::make_unique<Node>("new");
                            addNoting(*child);
                            node.AddChild(std::move(child), below(3) - 1);
                        }
                        break;
                    case 2:
                        node.Destroy();
                        break;
                    case 3:
                        node.SetSiblingIndex(below(4) - 1);
                        break;
                    case 4:
                        node.SetParent(parentFor(node), below(3) - 1);
                        break;
                    case 5:
                        addNoting(node);
                        break;
                    case 6: {
                        Node& to = parentFor(node);
                        to.AddChild(node.parent()->DetachChild(node), below(3) - 1);
                        break;
                    }
                    case 7:
                        if (!node.components().empty()) {
                            Component& c = *node.components()[below(
                                static_cast<int>(node.components().size()))];
                            c.SetEnabled(!c.enabled());
                        }
                        break;
                }
            }
            Journal expected = ExpectedFrame(w.root());
            journal.clear();
            w.Frames(1);
            ASSERT_EQ(journal, expected) << "seed " << seed << ", frame " << frame;
        }
    }
}

// Changes inside a subtree that comes in whole are taken in once, with it.
TEST(ComponentLists, ChangesInsideASubtreeShownAgainListItOnce) {
    Journal journal;
    test::TestWorld w;
    Node& window = w.root().CreateChild("window");
    Node& panel = window.CreateChild("panel");
    panel.AddComponent<Noting>(&journal, "panel", false);
    w.root().CreateChild("after").AddComponent<Noting>(&journal, "after", false);
    w.scene().Build();
    w.Frames(1);
    window.SetActive(false);
    w.Frames(1);
    // Below the hidden window, then the window: each change alone would list the panel.
    panel.CreateChild("button").AddComponent<Noting>(&journal, "button", false);
    panel.AddComponent<Noting>(&journal, "second", false);
    panel.SetAsFirstSibling();
    window.SetActive(true);
    journal.clear();
    w.Frames(1);
    EXPECT_EQ(journal, (Journal{"second.Start", "button.Start", "panel.Update", "second.Update",
                                "button.Update", "after.Update"}));
    // A child moved below a node that is to come in again, then the node itself moved.
    Node& other = w.root().CreateChild("other");
    panel.SetParent(other);
    other.SetAsFirstSibling();
    journal.clear();
    w.Frames(1);
    EXPECT_EQ(journal, (Journal{"panel.Update", "second.Update", "button.Update", "after.Update"}));
}

// Does something in its first update.
class Once : public Component {
public:
    explicit Once(std::function<void()> act) : act_(std::move(act)) {}
    void Update(float) override {
        if (act_) std::exchange(act_, nullptr)();
    }

private:
    std::function<void()> act_;
};

// A node taken out of the scene and let go in the middle of a frame: the rest of the frame skips
// its components, which are gone.
TEST(ComponentLists, ANodeTakenOutDuringAFrameIsSkippedForTheRestOfIt) {
    Journal journal;
    test::TestWorld w;
    Node& first = w.root().CreateChild("first");
    Node& gone = w.root().CreateChild("gone");
    gone.AddComponent<Noting>(&journal, "gone", false);
    gone.CreateChild("child").AddComponent<Noting>(&journal, "child", false);
    w.root().CreateChild("last").AddComponent<Noting>(&journal, "last", false);
    first.AddComponent<Once>([&] { w.root().DetachChild(gone); });
    w.scene().Build();
    w.Frames(2);
    EXPECT_EQ(journal,
              (Journal{"gone.Start", "child.Start", "last.Start", "last.Update", "last.Update"}));
}

// Notes its updates while it has something to do; told to rest, it leaves the updates until it
// is woken.
class Resting : public Component {
public:
    explicit Resting(Journal* journal) : journal_(journal) {}
    void Update(float) override {
        if (rest) return PauseUpdates();
        journal_->push_back("resting.Update");
    }
    void Wake() {
        rest = false;
        ResumeUpdates();
    }
    bool rest = false;

private:
    Journal* journal_;
};

// A component that pauses its updates is called again, at its place in scene order, from the
// frame after it is woken: woken in a frame, by another component or from outside; woken while
// hidden, once shown.
TEST(ComponentLists, APausedUpdateComesBackInItsPlaceWhenWoken) {
    Journal journal;
    test::TestWorld w;
    w.root().CreateChild("first").AddComponent<Noting>(&journal, "first", false);
    Node& node = w.root().CreateChild("resting");
    auto& resting = node.AddComponent<Resting>(&journal);
    Node& waker = w.root().CreateChild("waker");
    waker.AddComponent<Noting>(&journal, "last", false);
    w.scene().Build();
    w.Frames(1);
    const Journal all{"first.Update", "resting.Update", "last.Update"};
    const Journal without{"first.Update", "last.Update"};
    struct Step {
        const char* what;
        std::function<void()> act;
        Journal next;  // the frame after the change
    };
    const Step steps[] = {
        {"busy", [] {}, all},
        {"resting", [&] { resting.rest = true; }, without},
        {"still resting", [] {}, without},
        {"woken from outside", [&] { resting.Wake(); }, all},
        {"resting again", [&] { resting.rest = true; }, without},
        {"woken by a later component",
         [&] {
             waker.AddComponent<Once>([&] { resting.Wake(); });
             w.Frames(1);
         },
         all},
        {"resting once more", [&] { resting.rest = true; }, without},
        {"woken while hidden",
         [&] {
             node.SetActive(false);
             w.Frames(1);
             resting.Wake();
         },
         without},
        {"shown", [&] { node.SetActive(true); }, all},
    };
    for (const Step& step : steps) {
        step.act();
        w.Frames(1);  // the frame in which a resting component pauses
        journal.clear();
        w.Frames(1);
        EXPECT_EQ(journal, step.next) << step.what;
    }
}

}  // namespace
}  // namespace kb
