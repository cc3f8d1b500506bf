/*
 * Tests small visual components: a scrolling pattern, a list that switches objects on and off, a
 * window that shrinks before it closes, and an object that hides itself after a countdown. Only
 * the scrolling sum is checked without a scene; the rest run in a TestWorld, where passing time
 * drives the components and the tests look at positions, scales and active flags.
 */
#include <gtest/gtest.h>

#include "effects/AnimatePattern.h"
#include "effects/AnimateWindowOpenClose.h"
#include "effects/DisableSelf.h"
#include "effects/HideObjectList.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

using X = AnimatePattern::xDirection;
using Y = AnimatePattern::yDirection;

TEST(AnimatePatternTest, PatternsScrollByDirectionAndSnapBackAt360) {
    struct Case {
        bool scrollX, scrollY;
        X x;
        Y y;
        Rect from;
        float dt;
        Rect to;
    };
    const Rect start{0, 0, 4, 3};
    for (const Case& c : {
             Case{true, false, X::Right, Y::Up, start, 1, {-0.1f, 0, 4, 3}},
             Case{true, false, X::Left, Y::Up, start, 1, {0.1f, 0, 4, 3}},
             Case{false, true, X::Right, Y::Down, start, 1, {0, -0.1f, 4, 3}},
             Case{false, true, X::Right, Y::Up, start, 2, {0, 0.2f, 4, 3}},
             Case{true, false, X::Right, Y::Up, {-359.95f, 0, 4, 3}, 1, {0, 0, 4, 3}},
             Case{false, true, X::Left, Y::Up, {0, 359.95f, 4, 3}, 1, {0, 0, 4, 3}},
         }) {
        AnimatePattern pattern;
        pattern.speed = 0.1f;
        pattern.scrollX = c.scrollX;
        pattern.scrollY = c.scrollY;
        pattern.horizontalDirection = c.x;
        pattern.verticalDirection = c.y;
        Rect got = pattern.Scrolled(c.from, c.dt);
        EXPECT_NEAR(got.x, c.to.x, 1e-4f) << c.from.x;
        EXPECT_NEAR(got.y, c.to.y, 1e-4f) << c.from.y;
        EXPECT_EQ(got.w, c.to.w);
        EXPECT_EQ(got.h, c.to.h);
    }
}

TEST(AnimatePatternTest, ScrollsTheImageOnItsObjectEveryFrame) {
    test::TestWorld w;
    Node& node = w.root().CreateChild("pattern");
    auto& image = node.AddComponent<Image>();
    auto& pattern = node.AddComponent<AnimatePattern>();
    pattern.speed = 0.1f;
    pattern.scrollX = true;
    pattern.horizontalDirection = X::Right;
    w.scene().Build();
    w.Seconds(2);
    // Two seconds at 0.1 move the picture by 0.2. The tolerance covers about six frames of
    // scrolling, so the exact number of updates does not matter.
    EXPECT_NEAR(image.uvRect.x, -0.2f, 0.01f);
    EXPECT_EQ(image.uvRect.w, 1);
}

// The argument is the active state to give, so true shows and false hides. The null sits between
// the two nodes to prove that the walk skips it and still reaches b.
TEST(HideObjectListTest, ShowsAndHidesEveryObjectOfTheList) {
    test::TestWorld w;
    Node& a = w.root().CreateChild("a");
    Node& b = w.root().CreateChild("b");
    b.SetActive(false);
    auto& list = w.root().CreateChild("list").AddComponent<HideObjectList>();
    list.list = {&a, nullptr, &b};
    w.scene().Build();
    list.HideObjects(true);
    EXPECT_TRUE(a.activeSelf() && b.activeSelf());
    list.HideObjects(false);
    EXPECT_FALSE(a.activeSelf() || b.activeSelf());
}

TEST(AnimateWindowOpenCloseTest, ClosingWaitsItsSpeedInRealTimeWhileGameTimeIsScaled) {
    test::TestWorld w;
    Node& window = w.root().CreateChild("window");
    Node& panel = window.CreateChild("panel");
    auto& animate = window.AddComponent<AnimateWindowOpenClose>();
    animate.windowToAnimate = {&panel};
    animate.speed = 0.5f;
    w.scene().Build();
    w.Frames(1);
    // At a tenth of the speed, 0.5 s of game time would take 5 s. The window is still open at 0.4
    // s and closed at 0.55 s, so the wait can only follow real time.
    w.engine().clock().timeScale = 0.1f;
    animate.DisableObject();
    w.Seconds(0.4);
    EXPECT_TRUE(window.activeSelf());
    w.Seconds(0.15);
    EXPECT_FALSE(window.activeSelf());
}

// The entries are shrunk one after another and the window is hidden only after the last. Here the
// null ends the walk early: the first entry is at scale 0, the last keeps 1 and the hiding is
// never reached.
TEST(AnimateWindowOpenCloseTest, AMissingEntryStopsTheWalkAndTheWindowStaysOpen) {
    test::TestWorld w;
    Node& window = w.root().CreateChild("window");
    Node& first = window.CreateChild("first");
    Node& last = window.CreateChild("last");
    auto& animate = window.AddComponent<AnimateWindowOpenClose>();
    animate.windowToAnimate = {&first, nullptr, &last};
    w.scene().Build();
    w.Frames(1);
    animate.DisableObject();
    w.Seconds(1);
    EXPECT_TRUE(window.activeSelf()) << "a stopped walk does not hide the window";
    EXPECT_NEAR(first.rect().scale.x, 0, 1e-3f);
    EXPECT_EQ(last.rect().scale.x, 1) << "entries after the missing one are left alone";
}

TEST(DisableSelfTest, TheCountdownHidesItsObjectAndShownAgainItHidesAtOnce) {
    test::TestWorld w;
    Node& node = w.root().CreateChild("note");
    auto& self = node.AddComponent<DisableSelf>();
    self.timerDisableSelf = true;
    self.timeToDisable = 1;
    w.scene().Build();
    w.Seconds(0.9);
    EXPECT_TRUE(node.activeSelf());
    w.Seconds(0.2);
    EXPECT_FALSE(node.activeSelf());
    // The time is already used up, so a single frame is enough to hide the object again.
    node.SetActive(true);
    w.Frames(1);
    EXPECT_FALSE(node.activeSelf()) << "the countdown is not reset";
}

}  // namespace
}  // namespace kb
