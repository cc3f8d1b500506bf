/*
 * Checks the easing curves, the tweens that use them and the way pointer events reach widgets, by
 * running a test world through simulated time. Nodes are created first, then the scene is built,
 * and the tweens and queued pointer events take effect in the frames that follow. The routing
 * tests share a fixture with two overlapping buttons, whose click counters show which of them took
 * a tap. The last test lets a scroll view compete with a button inside its content.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::InOutCubic, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
                   Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::OutBack}) {
        // The tolerance leaves room for exponential curves that do not quite meet their ends: 1 -
        // 2^(-10t) gives about 0.99902 at t = 1, which is off by less than 1e-3.
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-3) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-3) << static_cast<int>(e);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // Values at half time, worked out by hand: 0.5 squared is 0.25 and its mirror 0.75, 0.5 cubed
    // is 0.125 and its mirror 0.875, and OutExpo is 1 - 2^-5 = 0.96875. InBounce is 1 minus the
    // OutBounce value there, 0.765625.
    for (auto [ease, at, expected] : {Case{Ease::InQuad, 0.5f, 0.25f},
                                      {Ease::OutQuad, 0.5f, 0.75f},
                                      {Ease::InCubic, 0.5f, 0.125f},
                                      {Ease::OutCubic, 0.5f, 0.875f},
                                      {Ease::OutExpo, 0.5f, 0.96875f},
                                      {Ease::InBounce, 0.5f, 0.234375f}})
        EXPECT_NEAR(Evaluate(ease, at), expected, 1e-4) << static_cast<int>(ease);
}

TEST(Tween, ReachesItsEndValueAndCompletesOnce) {
    test::TestWorld w;
    Node& n = w.root().CreateChild("n");
    w.scene().Build();
    int done = 0;
    TweenId id = w.scene().tweens().Move(n, {100, -50}, 0.5f, Ease::OutCubic);
    w.scene().tweens().OnComplete(id, [&] { ++done; });
    // OutCubic has covered 0.875 of the way at half time, so x should be near 87.5.
    w.Seconds(0.25);
    EXPECT_GT(n.rect().anchoredPosition.x, 50) << "ease-out is past half way at half time";
    // Runs a quarter second past the end of the tween: the position must stay on the target, and
    // the callback must not run again.
    w.Seconds(0.5);
    EXPECT_FLOAT_EQ(n.rect().anchoredPosition.x, 100);
    EXPECT_FLOAT_EQ(n.rect().anchoredPosition.y, -50);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(w.scene().tweens().IsRunning(id));
}

TEST(Tween, CancelStopsWithoutCompletingAndRealTimeIgnoresTheTimeScale) {
    test::TestWorld w;
    Node& n = w.root().CreateChild("n");
    w.scene().Build();
    int done = 0;
    TweenId moving = w.scene().tweens().Scale(n, {2, 2}, 1);
    w.scene().tweens().OnComplete(moving, [&] { ++done; });
    w.Seconds(0.5);
    w.scene().tweens().Cancel(moving);
    // Read after the cancel. The next second runs past the tween's planned end, so a tween still
    // alive would change the scale or raise done.
    float frozen = n.rect().scale.x;
    w.Seconds(1);
    EXPECT_FLOAT_EQ(n.rect().scale.x, frozen);
    EXPECT_EQ(done, 0);

    // Scaled time now stands still, so of the two tweens below just the one marked as real time
    // can advance. They drive different fields, rotation and turn, and so can share the node.
    w.engine().clock().timeScale = 0;
    TweenId real = w.scene().tweens().Rotate(n, 90, 0.5f);
    w.scene().tweens().SetRealTime(real);
    w.scene().tweens().Turn(n, 90, 0.5f);  // scaled: stands still
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(n.rect().rotation, 90);
    EXPECT_FLOAT_EQ(n.rect().turn, 0);
}

TEST(Tween, DiesWithItsNode) {
    test::TestWorld w;
    Node& n = w.root().CreateChild("n");
    w.scene().Build();
    w.scene().tweens().MoveX(n, 10, 1);
    // No Cancel is called: the tween has to go because its node does, and the frames that follow
    // give the scene time to drop it.
    n.Destroy();
    w.Frames(2);
    EXPECT_EQ(w.scene().tweens().size(), 0u);
}

// Two full-canvas-centre buttons on top of each other; the upper one is tested under different
// conditions and must let the click through to the lower one when it cannot take it.
struct RoutingFixture : ::testing::Test {
    test::TestWorld w;
    int lowerClicks = 0;
    int upperClicks = 0;
    // Members are initialised in order of declaration: MakeButton needs w and a counter, so both
    // buttons stand below them. lower is created first, which puts upper on top.
    Node& lower = MakeButton("lower", lowerClicks);
    Node& upper = MakeButton("upper", upperClicks);

    // The Image gives the button an area to hit and a tint to show. The listener keeps a reference
    // to the counter, so the counter must be alive whenever a click can fire.
    Node& MakeButton(const std::string& name, int& counter) {
        Node& n = w.root().CreateChild(name);
        n.rect().sizeDelta = {200, 200};
        n.AddComponent<Image>();
        n.AddComponent<Button>().onClick.AddListener([&counter] { ++counter; });
        return n;
    }
    // Runs once the members are constructed, so both buttons are in the tree when it is built.
    void SetUp() override { w.scene().Build(); }
    void TapCentre() { w.Tap(Scene::kCanvas * 0.5f); }
};

TEST_F(RoutingFixture, TopmostButtonTakesTheClick) {
    TapCentre();
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    w.Tap({5, 5});
    EXPECT_EQ(upperClicks + lowerClicks, 1) << "a tap outside every rectangle hits nothing";
}

TEST_F(RoutingFixture, ALabelOnTopLetsThePointerThroughUnlessItTakesIt) {
    struct Case {
        const char* what;
        std::function<void(Node&)> make;
        bool reachesTheButton;
    };
    const Case cases[] = {
        {"a text", [](Node& n) { n.AddComponent<Text>(); }, true},
        {"a picture that is no target",
         [](Node& n) { n.AddComponent<Image>().raycastTarget = false; }, true},
        {"a picture switched off", [](Node& n) { n.AddComponent<Image>().SetEnabled(false); },
         true},
        {"a text over a picture that is a target",
         [](Node& n) {
             // The Text alone would let the pointer through, but one graphic on the node that is a
             // target is enough to stop the tap.
             n.AddComponent<Text>();
             n.AddComponent<Image>();
         },
         false},
    };
    for (const Case& c : cases) {
        Node& label = w.root().CreateChild("label");  // over both buttons
        label.rect().sizeDelta = {100, 100};
        c.make(label);
        upperClicks = 0;
        TapCentre();
        EXPECT_EQ(upperClicks, c.reachesTheButton ? 1 : 0) << c.what;
        // This counter is not reset between cases: a label that takes the tap keeps it from both
        // buttons.
        EXPECT_EQ(lowerClicks, 0) << c.what;
        // The label has to be gone before the next case, or it would still lie over the buttons
        // and decide the result.
        label.Destroy();
        w.Frames(1);
    }
}

TEST_F(RoutingFixture, NonInteractableButtonSwallowsTheClickWithoutActing) {
    // The flag decides whether the button acts, not whether it is hit, so the tap ends here and
    // does not reach the lower button.
    upper.GetComponent<Button>()->interactable = false;
    TapCentre();
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(RoutingFixture, GroupThatDoesNotBlockLetsPointersThrough) {
    auto& group = upper.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    TapCentre();
    EXPECT_EQ(lowerClicks, 1);
    // With blocking on again, a closed group stops the tap without a click, so lowerClicks stays
    // at the 1 from the first tap.
    group.blocksRaycasts = true;
    group.interactable = false;
    TapCentre();
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 0);
}

TEST_F(RoutingFixture, ButtonsTintAsTheirGroupsAllow) {
    // A reference, so the loop below reads the present tint after each step.
    auto& tint = upper.GetComponent<Image>()->tint;
    const Button& button = *upper.GetComponent<Button>();
    Node& panel = w.root().CreateChild("panel");
    struct Step {
        const char* what;
        std::function<void()> act;
        Color expected;
    };
    // Set by the third step and used by later ones through the captured reference. The steps build
    // on each other's state and must keep their order.
    CanvasGroup* group = nullptr;
    const Step steps[] = {
        {"under no group", [] {}, button.normalColor},
        {"moved into a panel", [&] { upper.SetParent(panel); }, button.normalColor},
        {"the panel gains a closed group",
         [&] { (group = &panel.AddComponent<CanvasGroup>())->interactable = false; },
         button.disabledColor},
        {"the group opens", [&] { group->interactable = true; }, button.normalColor},
        {"the group closes again", [&] { group->interactable = false; }, button.disabledColor},
        {"the closed group switched off", [&] { group->SetEnabled(false); }, button.normalColor},
        {"the closed group switched on", [&] { group->SetEnabled(true); }, button.disabledColor},
        {"moved out of the panel", [&] { upper.SetParent(w.root()); }, button.normalColor},
        {"the button itself closed", [&] { upper.GetComponent<Button>()->interactable = false; },
         button.disabledColor},
        {"hidden and shown again closed",
         [&] {
             upper.SetActive(false);
             w.Frames(1);
             upper.SetActive(true);
         },
         button.disabledColor},
        {"the button opened", [&] { upper.GetComponent<Button>()->interactable = true; },
         button.normalColor},
    };
    for (const Step& step : steps) {
        step.act();
        // The frame gives the button time to take in the change before its tint is compared.
        w.Frames(1);
        EXPECT_EQ(tint, step.expected) << step.what;
    }
}

TEST_F(RoutingFixture, AButtonShowsItsPressWhileHeld) {
    const auto& tint = upper.GetComponent<Image>()->tint;
    const Button& button = *upper.GetComponent<Button>();
    const Vec2 centre = Scene::kCanvas * 0.5f;
    w.Frames(1);
    EXPECT_EQ(tint, button.normalColor);
    // A queued event takes effect when a frame runs, so each one is followed by a frame before the
    // tint is read.
    w.engine().input().QueuePointer({PointerEvent::Type::Down, 0, centre});
    w.Frames(1);
    EXPECT_EQ(tint, button.pressedColor) << "held";
    w.Frames(3);
    EXPECT_EQ(tint, button.pressedColor) << "still held";
    w.engine().input().QueuePointer({PointerEvent::Type::Up, 0, centre});
    w.Frames(1);
    EXPECT_EQ(tint, button.normalColor) << "let go";
}

TEST_F(RoutingFixture, TransparentPixelsPassThroughWithAnAlphaThreshold) {
    // A 2x1 picture: left half transparent, right half opaque.
    w.assets().AddSprite(Sprite{"half", {}, 2, 1, {0, 255}});
    auto* image = upper.GetComponent<Image>();
    image->sprite = "half";
    // Pixel alpha 0 lies below this threshold, and 255, which is 1.0, above it.
    image->alphaHitTestMinimumThreshold = 0.5f;
    Vec2 c = Scene::kCanvas * 0.5f;
    // The two pixels are stretched over the 200 wide button, 100 units each: 50 left of the centre
    // falls on the transparent one, 50 right of it on the opaque one.
    w.Tap({c.x - 50, c.y});
    EXPECT_EQ(lowerClicks, 1);
    w.Tap({c.x + 50, c.y});
    EXPECT_EQ(upperClicks, 1);
}

TEST(Routing, DraggingAScrollViewCancelsTheClickOfTheButtonInIt) {
    test::TestWorld w;
    Node& view = w.root().CreateChild("view");
    view.rect().sizeDelta = {300, 300};
    view.AddComponent<Image>();
    Node& content = view.CreateChild("content");
    content.rect().sizeDelta = {300, 900};
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content = &content;
    Node& item = content.CreateChild("item");
    item.AddComponent<Image>();
    int clicks = 0;
    item.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    w.scene().Build();

    Vec2 c = Scene::kCanvas * 0.5f;
    Input& input = w.engine().input();
    input.QueuePointer({PointerEvent::Type::Down, 0, c});
    w.Frames(1);
    // Moving 40 units while held turns the press into a drag of the view, so the Up that follows
    // must not count as a click on the item.
    input.QueuePointer({PointerEvent::Type::Move, 0, {c.x, c.y - 40}});
    w.Frames(1);
    input.QueuePointer({PointerEvent::Type::Up, 0, {c.x, c.y - 40}});
    w.Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(content.rect().anchoredPosition.y, 0) << "the content followed the drag";

    // The pause lets any scrolling left from the drag run out. The tap then aims at the content's
    // present centre, because the item has moved along with it.
    w.Seconds(1);
    w.Tap(content.WorldCenter());
    EXPECT_EQ(clicks, 1) << "a tap without movement still clicks";
}

}  // namespace
}  // namespace kb
