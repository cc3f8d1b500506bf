#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/widgets/Animator.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

constexpr float kUntouched = -1;

// A clip that holds the height of the node at `path` at `y` for as long as it loops.
AnimationClip Hold(std::string name, std::string path, float y) {
    AnimationTrack track{std::move(path), AnimatedProperty::PosY, {{0, y}, {1, y}}};
    return {std::move(name), 1, true, {std::move(track)}, {}};
}

// A pointer whose hand, a child found by its path, the animator holds up.
struct Pointer {
    test::TestWorld w;
    Node& pointer = w.root().CreateChild("Pointer");
    Node& hand = pointer.CreateChild("Hand");
    Node& other = pointer.CreateChild("Other");
    Animator& animator = pointer.AddComponent<Animator>();

    Pointer() {
        animator.clips = {Hold("Point", "Hand", 10)};
        animator.defaultState = "Point";
        w.scene().Build();
        w.Frames(2);
    }
    // The node's height after a frame, kUntouched when the animator did not set it.
    float HeightAfterAFrame(Node& node) {
        node.rect().anchoredPosition.y = kUntouched;
        w.Frames(1);
        return node.rect().anchoredPosition.y;
    }
    bool Animated(Node& node) { return HeightAfterAFrame(node) != kUntouched; }
};

// Each change returns the node the track names afterwards (null for none); `handGone` when the
// first hand no longer exists.
TEST(Animator, ATrackFindsItsNodeAgainAfterEveryChangeThatCouldMoveIt) {
    struct Case {
        const char* change;
        bool handGone;
        std::function<Node*(Pointer&)> apply;
    };
    const std::vector<Case> cases = {
        {"renamed", false,
         [](Pointer& f) {
             f.hand.SetName("Arm");
             return nullptr;
         }},
        {"renamed, another taking its name", false,
         [](Pointer& f) {
             f.hand.SetName("Arm");
             return &f.pointer.CreateChild("Hand");
         }},
        {"an earlier namesake added", false,
         [](Pointer& f) { return &f.pointer.AddChild(std::make_unique<Node>("Hand"), 0); }},
        {"moved under another node", false,
         [](Pointer& f) {
             f.hand.SetParent(f.other);
             return nullptr;
         }},
        {"destroyed", true,
         [](Pointer& f) {
             f.hand.Destroy();
             return nullptr;
         }},
        {"destroyed, then made again", true,
         [](Pointer& f) {
             f.hand.Destroy();
             f.w.Frames(1);  // its memory goes
             return &f.pointer.CreateChild("Hand");
         }},
        {"taken out and let go", true,
         [](Pointer& f) {
             f.pointer.DetachChild(f.hand);
             return nullptr;
         }},
        {"the track naming another path", false,
         [](Pointer& f) {
             f.animator.clips[0].tracks[0].path = "Other";
             return &f.other;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Pointer f;
        ASSERT_TRUE(f.Animated(f.hand));
        Node* target = c.apply(f);
        if (target) {
            EXPECT_TRUE(f.Animated(*target));
        }
        if (!c.handGone) {
            EXPECT_FALSE(f.Animated(f.hand));
        }
        if (target != &f.other) {
            EXPECT_FALSE(f.Animated(f.other));
        }
    }
}

TEST(Animator, APathThroughANodeIsFoundAgainWhenThatNodeIsRenamed) {
    Pointer f;
    Node& finger = f.hand.CreateChild("Finger");
    f.animator.clips[0].tracks[0].path = "Hand/Finger";
    EXPECT_TRUE(f.Animated(finger));
    f.hand.SetName("Arm");
    EXPECT_FALSE(f.Animated(finger));
    f.hand.SetName("Hand");
    EXPECT_TRUE(f.Animated(finger));
}

TEST(Animator, EachStatePlayedMovesTheNodesOfItsOwnClip) {
    Pointer f;
    f.animator.clips.push_back(Hold("Rest", "Other", 20));
    f.animator.Play("Rest");
    EXPECT_EQ(f.HeightAfterAFrame(f.other), 20);
    EXPECT_FALSE(f.Animated(f.hand));
    f.animator.Play("Point");
    EXPECT_EQ(f.HeightAfterAFrame(f.hand), 10);
    EXPECT_FALSE(f.Animated(f.other));
}

TEST(Animator, PlayingTheSameStateAgainStartsItsClipOver) {
    Pointer f;
    f.w.Frames(20);
    EXPECT_GT(f.animator.stateTime(), 0.3f);
    f.animator.Play("Point");
    EXPECT_EQ(f.animator.stateTime(), 0);
    f.w.Frames(1);
    EXPECT_NEAR(f.animator.stateTime(), 1.0f / 60, 1e-5);
}

// The list of clips is scene data and may be edited while a state plays: the state plays the
// clip that bears its name, wherever it has gone.
TEST(Animator, TheStateFollowsItsClipThroughEditsOfTheList) {
    struct Case {
        const char* edit;
        std::function<void(std::vector<AnimationClip>&)> apply;
        float y;  // kUntouched when no clip bears the name any more
    };
    const std::vector<Case> cases = {
        {"a clip put before it",
         [](auto& clips) { clips.insert(clips.begin(), Hold("Wave", "Hand", 30)); }, 10},
        {"swapped with another",
         [](auto& clips) {
             clips.push_back(Hold("Wave", "Hand", 30));
             std::swap(clips[0], clips[1]);
         },
         10},
        {"taking the place of another",
         [](auto& clips) {
             clips.insert(clips.begin(), Hold("Wave", "Hand", 30));
             clips.erase(clips.begin() + 1);
             clips.front().name = "Point";
         },
         30},
        {"the list replaced", [](auto& clips) { clips = {Hold("Point", "Hand", 40)}; }, 40},
        {"renamed", [](auto& clips) { clips[0].name = "Pointing"; }, kUntouched},
        {"removed", [](auto& clips) { clips.clear(); }, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        Pointer f;
        c.apply(f.animator.clips);
        EXPECT_EQ(f.HeightAfterAFrame(f.hand), c.y);
        EXPECT_EQ(f.animator.currentState(), "Point");
    }
}

// Out of a scene no one counts the changes to paths: each play looks again.
TEST(Animator, OutOfASceneEachPlayLooksForTheNodesAgain) {
    Node pointer("Pointer");
    Node& hand = pointer.CreateChild("Hand");
    auto& animator = pointer.AddComponent<Animator>();
    animator.clips = {Hold("Point", "Hand", 10)};
    animator.Play("Point");
    EXPECT_EQ(hand.rect().anchoredPosition.y, 10);
    hand.SetName("Arm");
    hand.rect().anchoredPosition.y = kUntouched;
    Node& next = pointer.CreateChild("Hand");
    animator.Play("Point");
    EXPECT_EQ(next.rect().anchoredPosition.y, 10);
    EXPECT_EQ(hand.rect().anchoredPosition.y, kUntouched);
}

}  // namespace
}  // namespace kb
