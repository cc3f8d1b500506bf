/*
 * Pins down the order in which event callbacks run and in which a component's sequences go on. The
 * event tests note calls from callbacks that subscribe, unsubscribe, raise again or let go of the
 * publisher, then compare the whole list. The routine tests share a fixture with one Sequencer in
 * a world: its coroutines note their steps with the real time, while the test moves the world on
 * by frames or seconds and looks at the notes in between. The scene is built in SetUp, before a
 * test starts a sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// Raise(1) calls "self", which swaps itself for "late", then "other"; "late" joined during that
// raise and is not part of it. Raise(2) then calls "other" before "late", the order of
// subscription.
TEST(Event, CallbackMayUnsubscribeItselfAndSubscribeOthersDuringRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription self;
    Subscription late;
    self = event.Subscribe([&](Component*, const int& v) {
        calls.push_back("self " + std::to_string(v));
        // The callback goes on to use its captures after ending its own subscription, so the
        // callable has to stay alive until it returns.
        self.Reset();
        late = event.Subscribe(
            [&](Component*, const int& w) { calls.push_back("late " + std::to_string(w)); });
    });
    Subscription other = event.Subscribe(
        [&](Component*, const int& v) { calls.push_back("other " + std::to_string(v)); });
    event.Raise(nullptr, 1);
    event.Raise(nullptr, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "other 1", "other 2", "late 2"}));
}

TEST(Event, CallbackRemovedByAnotherDuringRaiseIsNotCalled) {
    Event<EmptyRecord> event;
    int secondCalls = 0;
    Subscription second;
    // `second` is still empty here. It is captured by reference, so the callback finds the
    // subscription assigned on the next line.
    Subscription first = event.Subscribe([&](Component*, const EmptyRecord&) { second.Reset(); });
    second = event.Subscribe([&](Component*, const EmptyRecord&) { ++secondCalls; });
    event.Raise(nullptr, {});
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(event.size(), 1u);
}

// A raise inside a raise sees what the outer one added; what either removed is called by
// neither afterwards and is gone from the list once both are over.
TEST(Event, NestedRaisesAgreeOnWhatWasAddedAndRemoved) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription outer, inner, removed, added;
    outer = event.Subscribe([&](Component*, const int& v) {
        calls.push_back("outer " + std::to_string(v));
        // Without this return the inner raise would come back here, subscribe and raise again
        // without end.
        if (v != 1) return;
        added = event.Subscribe(
            [&](Component*, const int& w) { calls.push_back("added " + std::to_string(w)); });
        event.Raise(nullptr, 2);
        // Three are left: outer, inner and added. The one removed no longer counts, though the
        // outer raise is still under way.
        EXPECT_EQ(event.size(), 3u) << "removed during the inner raise";
    });
    inner = event.Subscribe([&](Component*, const int& v) {
        calls.push_back("inner " + std::to_string(v));
        if (v == 2) removed.Reset();
    });
    removed = event.Subscribe(
        [&](Component*, const int& v) { calls.push_back("removed " + std::to_string(v)); });
    // The inner raise runs whole within the first callback: "outer 2", "inner 2", which removes
    // the third, then "added 2". Back in the outer raise only "inner 1" is left, as "added" came
    // too late for value 1.
    event.Raise(nullptr, 1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"outer 1", "outer 2", "inner 2", "added 2", "inner 1"}));
    calls.clear();
    event.Raise(nullptr, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 3", "inner 3", "added 3"}));
    EXPECT_EQ(event.size(), 3u);
    added.Reset();
    inner.Reset();
    EXPECT_EQ(event.size(), 1u);
}

// A callback may let go of the publisher during its raise: the others of that raise are still
// called, and their subscriptions end harmlessly later.
TEST(Event, PublisherLetGoDuringItsRaiseFinishesIt) {
    auto event = std::make_unique<Event<int>>();
    int later = 0;
    // This destroys the event while its Raise is on the stack, so what Raise needs to reach the
    // second callback has to outlive the event object.
    Subscription first = event->Subscribe([&](Component*, const int&) { event.reset(); });
    Subscription second = event->Subscribe([&](Component*, const int&) { ++later; });
    event->Raise(nullptr, 1);
    EXPECT_EQ(later, 1);
    second.Reset();
    first.Reset();
    EXPECT_FALSE(first.active());
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    // Declared outside the block so that it still refers to the event when the event's life ends.
    Subscription s;
    {
        Event<int> event;
        s = event.Subscribe([](Component*, const int&) {});
    }
    s.Reset();
    EXPECT_FALSE(s.active());
}

// Records the steps of a sequence with the real time at which each ran.
class Sequencer : public Component {
public:
    std::vector<std::pair<std::string, double>> steps;
    bool flag = false;

    void Note(const std::string& step) { steps.emplace_back(step, clock().realtime); }

    Routine RealSeconds() {
        Note("begin");
        co_await WaitRealSeconds(2);
        Note("after 2 s");
    }
    Routine Frames() {
        Note("begin");
        co_await WaitFrames(3);
        Note("after 3 frames");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Note("flag");
    }
    Routine Inner() {
        co_await NextFrame();
        Note("inner");
    }
    Routine Outer() {
        co_await Inner();
        Note("outer");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }
    // Both parameters are taken by value: the coroutine's frame keeps them, while references to
    // the caller's temporaries would dangle by the time it goes on.
    Routine After(decltype(NextFrame()) wait, std::string step) {
        co_await wait;
        Note(step);
    }
    Routine AtEndsOfFrames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await WaitEndOfFrame();
            Note("end of frame");
            endFrames.push_back(clock().frameCount);
        }
    }
    // The condition counts its own calls, so a test can tell how often it was asked.
    Routine AskingEachFrame() {
        co_await WaitUntil([this] {
            ++asked;
            return flag;
        });
        Note("flag");
    }
    // Notes when its frame is destroyed.
    struct Farewell {
        Sequencer& owner;
        ~Farewell() { owner.Note("gone"); }
    };
    // The first wait gives the test time to store the id from StartRoutine in `self`, which the
    // body needs when it goes on. Stopping lets the current stretch run up to the next wait:
    // "stopped" is noted, "went on" is not. The Farewell local notes the end of the frame.
    Routine StopsItself() {
        Farewell farewell{*this};
        co_await NextFrame();
        StopRoutine(self);
        Note("stopped");
        co_await NextFrame();
        Note("went on");
    }

    std::vector<std::int64_t> endFrames;
    int asked = 0;
    RoutineId self = 0;
};

// Drops the times, so that the order of the steps can be compared exactly.
std::vector<std::string> Names(const std::vector<std::pair<std::string, double>>& steps) {
    std::vector<std::string> names;
    for (const auto& s : steps) names.push_back(s.first);
    return names;
}

struct RoutineFixture : ::testing::Test {
    test::TestWorld w;
    // Made from `w`, so it must stay declared after it: members are initialised in order of
    // declaration.
    Sequencer& seq = w.root().CreateChild("seq").AddComponent<Sequencer>();
    void SetUp() override { w.scene().Build(); }
};

TEST_F(RoutineFixture, RealSecondsPassWhileTheTimeScaleIsZero) {
    w.engine().clock().timeScale = 0;
    seq.StartRoutine(seq.RealSeconds());
    w.Seconds(1.9);
    ASSERT_EQ(seq.steps.size(), 1u);
    w.Seconds(0.2);
    ASSERT_EQ(seq.steps.size(), 2u);
    // A sequence goes on at a frame, not between two, so the wait may be off by one frame of 1/60
    // s, plus a little for rounding.
    EXPECT_NEAR(seq.steps[1].second - seq.steps[0].second, 2.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineFixture, FramesUntilAndNestedSequences) {
    seq.StartRoutine(seq.Frames());
    w.Frames(2);
    EXPECT_EQ(seq.steps.size(), 1u);
    w.Frames(1);
    EXPECT_EQ(seq.steps.back().first, "after 3 frames");

    seq.steps.clear();
    seq.StartRoutine(seq.Until());
    w.Frames(5);
    EXPECT_TRUE(seq.steps.empty());
    seq.flag = true;
    w.Frames(1);
    EXPECT_EQ(seq.steps.size(), 1u);

    seq.steps.clear();
    seq.StartRoutine(seq.Outer());
    w.Frames(2);
    ASSERT_EQ(seq.steps.size(), 2u);
    EXPECT_EQ(seq.steps[0].first, "inner");
    EXPECT_EQ(seq.steps[1].first, "outer");
}

// Two frames give two ticks, and the count must stay at 2 after the stop. The second sequence is
// hidden before its first frame, so showing the owner again adds no tick either.
TEST_F(RoutineFixture, StoppedHiddenOrDestroyedOwnersEndTheirSequences) {
    RoutineId id = seq.StartRoutine(seq.Forever());
    w.Frames(2);
    seq.StopRoutine(id);
    w.Frames(2);
    EXPECT_EQ(seq.steps.size(), 2u);

    seq.StartRoutine(seq.Forever());
    seq.node().SetActive(false);
    seq.node().SetActive(true);
    w.Frames(2);
    EXPECT_EQ(seq.steps.size(), 2u) << "hiding the owner stops its sequences";

    seq.StartRoutine(seq.Forever());
    seq.node().Destroy();
    w.Frames(3);
    // The scene is asked here, not `seq`, whose node was destroyed above.
    EXPECT_EQ(w.scene().routines().size(), 0u);
}

// At 60 frames a second, a second and 60 frames end on the same frame.
TEST_F(RoutineFixture, SequencesDueOnTheSameFrameGoOnInTheOrderTheyStarted) {
    using Starts = std::vector<std::string>;
    for (const Starts& order :
         {Starts{"real", "frames", "scaled"}, Starts{"scaled", "frames", "real"},
          Starts{"frames", "real", "scaled"}}) {
        seq.steps.clear();
        // The conditional needs one common type for the three waits, which is also the type of
        // After's parameter.
        for (const std::string& kind : order)
            seq.StartRoutine(seq.After(kind == "real"     ? WaitRealSeconds(1)
                                       : kind == "scaled" ? WaitSeconds(1)
                                                          : WaitFrames(60),
                                       kind));
        w.Frames(59);
        EXPECT_TRUE(seq.steps.empty());
        w.Frames(1);
        EXPECT_EQ(Names(seq.steps), order);
    }
}

TEST_F(RoutineFixture, AShortWaitStartedLaterIsNotHeldBackByALongerOne) {
    seq.StartRoutine(seq.After(WaitRealSeconds(10), "long"));
    w.Frames(5);
    seq.StartRoutine(seq.After(WaitRealSeconds(0.5), "short"));
    seq.StartRoutine(seq.After(WaitFrames(3), "frames"));
    w.Frames(3);
    EXPECT_EQ(Names(seq.steps), std::vector<std::string>{"frames"});
    w.Seconds(0.5);
    ASSERT_EQ(Names(seq.steps), (std::vector<std::string>{"frames", "short"}));
    // "short" started after 5 frames and waits 0.5 s, so it is due at about 0.583 s, give or take
    // a frame.
    EXPECT_NEAR(seq.steps[1].second, 5.0 / 60 + 0.5, 1.0 / 60 + 1e-6);
    seq.StartRoutine(seq.Forever());
    w.Frames(4);
    // The two steps so far and four ticks; "long" is not due before 10 s.
    EXPECT_EQ(seq.steps.size(), 6u) << "a sequence going on each frame beside a long wait";
}

TEST_F(RoutineFixture, AConditionIsAskedOnceEachFrameItWaits) {
    seq.StartRoutine(seq.After(WaitRealSeconds(10), "long"));
    seq.StartRoutine(seq.AskingEachFrame());
    w.Frames(5);
    EXPECT_EQ(seq.asked, 5);
    seq.flag = true;
    w.Frames(3);
    // The sixth question gets true and ends the wait, so the two frames after it ask nothing more.
    EXPECT_EQ(seq.asked, 6);
    EXPECT_EQ(Names(seq.steps), std::vector<std::string>{"flag"});
}

TEST_F(RoutineFixture, GameTimeWaitsHoldWhileTheTimeScaleIsZero) {
    w.engine().clock().timeScale = 0;
    seq.StartRoutine(seq.After(WaitSeconds(0.5), "scaled"));
    w.Seconds(2);
    EXPECT_TRUE(seq.steps.empty());
    w.engine().clock().timeScale = 1;
    // 0.45 s of game time is short of the 0.5 s asked for; the next 0.1 s passes it. The 2 s spent
    // at scale zero count for nothing.
    w.Seconds(0.45);
    EXPECT_TRUE(seq.steps.empty());
    w.Seconds(0.1);
    EXPECT_EQ(Names(seq.steps), std::vector<std::string>{"scaled"});
}

// Each end of a frame comes after that frame's sequences; waiting for the end of the frame again
// from there waits for the next frame's.
TEST_F(RoutineFixture, EndOfFrameWaitsComeOncePerFrameAfterTheFrame) {
    w.Frames(3);
    seq.StartRoutine(seq.AtEndsOfFrames(3));
    seq.StartRoutine(seq.After(NextFrame(), "next frame"));
    w.Frames(5);
    // "next frame" was started second but comes first, because it belongs to the frame itself and
    // the other waits for the frame's end.
    EXPECT_EQ(Names(seq.steps), (std::vector<std::string>{"next frame", "end of frame",
                                                          "end of frame", "end of frame"}));
    EXPECT_EQ(seq.endFrames, (std::vector<std::int64_t>{4, 5, 6}));
    seq.StartRoutine(seq.AtEndsOfFrames(1));
    w.Frames(2);
    // Three frames and then five make 8, so a sequence started now sees the end of frame 9.
    EXPECT_EQ(seq.endFrames, (std::vector<std::int64_t>{4, 5, 6, 9}));
}

TEST_F(RoutineFixture, ASequenceThatStopsItselfEndsWhenItNextWaits) {
    seq.self = seq.StartRoutine(seq.StopsItself());
    w.Frames(1);
    // The frame is destroyed at the wait that follows the stop, hence "gone" right after "stopped"
    // in the same frame.
    EXPECT_EQ(Names(seq.steps), (std::vector<std::string>{"stopped", "gone"}));
    EXPECT_EQ(w.scene().routines().size(), 0u);
    w.Frames(2);
    EXPECT_EQ(seq.steps.size(), 2u);
}

TEST_F(RoutineFixture, HiddenOwnerCannotStartASequence) {
    LogCapture log;
    seq.node().SetActive(false);
    seq.StartRoutine(seq.Forever());
    w.Frames(2);
    EXPECT_TRUE(seq.steps.empty());
    EXPECT_EQ(log.Count("hidden or disabled"), 1);
}

}  // namespace
}  // namespace kb
