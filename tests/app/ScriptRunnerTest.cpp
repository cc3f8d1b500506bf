/*
 * Feeds text commands to a ScriptRunner over a small scene and checks what they changed, what was
 * printed to out, the numbered errors in err and the returned code, which is 0 for a script that
 * ran through and 1 when a line was refused. DriverFixture builds the scene and runs scripts from
 * strings; the tests of long lines and stop signals read from a pipe instead. Each run gets a new
 * runner, so line numbers start again at 1, while the scene and both output streams carry over
 * within a test. The capture tests build their own world, and the last test covers the command
 * line.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "app/StopSignal.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/StateReporter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "services/ScreenShotHandler.h"
#include "support/TestWorld.h"

namespace kb::app {
namespace {

// Counts what reaches it, and reports it in the state line.
class Counter : public Component, public StateReporter {
public:
    // Raised by the Button's listener that SetUp adds, not by this class.
    int clicks = 0;
    int f3 = 0;
    void Update(float) override {
        // True only in the frame where the key goes down, so a key held over several frames counts
        // once.
        if (engine().input().GetKeyDown(Key::F3)) ++f3;
    }
    void ReportState(Json& state) const override {
        state["clicks"] = clicks;
        state["f3"] = f3;
    }
};

// The scene the commands act on: a Button with a Label inside it, a button that refuses input, and
// a hidden node. Each is there to give a tap a different outcome.
struct DriverFixture : ::testing::Test {
    test::TestWorld w;
    NullPlatform platform;
    std::ostringstream out, err;
    // Owned by the Button node and set in SetUp, so it is valid while the world keeps that node.
    Counter* counter = nullptr;

    void SetUp() override {
        Node& canvas = w.root().CreateChild("Canvas");
        Node& button = canvas.CreateChild("Button");
        button.rect().sizeDelta = {200, 100};
        button.AddComponent<Image>();
        counter = &button.AddComponent<Counter>();
        button.AddComponent<Button>().onClick.AddListener([this] { ++counter->clicks; });
        // A child without a button of its own, which lets a test check that a tap on it reaches
        // the Button above.
        button.CreateChild("Label").AddComponent<Text>().text = "Go";
        Node& off = canvas.CreateChild("Off");
        off.AddComponent<Image>();
        off.AddComponent<Button>().interactable = false;
        // Away from the centre where Button sits, so the two are not tapped in each other's place.
        off.rect().anchoredPosition = {0, 300};
        canvas.CreateChild("Hidden").SetActive(false);
        w.scene().Build();
    }
    // Returns the runner's code. The text in out and err adds up over several calls; clear it
    // between them when a check must see the latest run alone.
    int Run(const std::string& script) {
        ScriptRunner runner(w.engine(), platform, 60, out, err);
        std::istringstream in(script);
        return runner.Run(in);
    }
};

// A line longer than the limit stops the script with an error, from a stream or from a file
// descriptor alike, instead of being read on without end (a script read from /dev/zero).
TEST_F(DriverFixture, AnOverlongLineStopsTheScriptWithAClearError) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads to feed or signal the driver with";
#endif
    // The middle line is one byte over the limit, with the same key press before and after it, so
    // the count of presses tells where the script stopped.
    const std::string script =
        "press F3\n" + std::string(ScriptRunner::kLongestLine + 1, 'x') + "\npress F3\n";
    struct Case {
        const char* from;
        std::function<int(ScriptRunner&)> run;
    };
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Written from a second thread because the script, over 65536 bytes, may not fit in the pipe
    // at once: a write with no reader at work could then block for good.
    std::thread feed([&] {
        for (std::size_t at = 0; at < script.size();) {
            // A write may take only part of the data, so the loop goes on from where the last one
            // ended.
            ssize_t n = ::write(fds[1], script.data() + at, script.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
    });
    const Case cases[] = {
        {"a stream",
         [&](ScriptRunner& r) {
             std::istringstream in(script);
             return r.Run(in);
         }},
        {"a file descriptor", [&](ScriptRunner& r) { return r.Run(fds[0]); }},
    };
    for (const Case& c : cases) {
        // The cases share the error stream and the counter, so both are reset; otherwise the
        // second case could pass on the first one's message.
        err.str("");
        counter->f3 = 0;
        ScriptRunner runner(w.engine(), platform, 60, out, err);
        EXPECT_EQ(c.run(runner), 1) << c.from;
        EXPECT_NE(err.str().find("line 2: longer than 65536 bytes; the script stops here"),
                  std::string::npos)
            << c.from << ": " << err.str();
        EXPECT_EQ(counter->f3, 1) << c.from << ": the line before runs, none after";
    }
    feed.join();
    ::close(fds[0]);
    // End of input ends a line as well as a line break does. A new runner is needed only to start
    // from a fresh script; the scene is the same.
    ScriptRunner runner(w.engine(), platform, 60, out, err);
    std::istringstream last("press F3");
    EXPECT_EQ(runner.Run(last), 0) << "a last line without its line end still runs";
}

// A stop signal that comes while the driver waits for the next line ends the run at once.
TEST_F(DriverFixture, AStopSignalEndsTheWaitForTheNextLine) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads to feed or signal the driver with";
#endif
    // Must come before the thread starts: without a handler in place, SIGTERM would end the whole
    // test program.
    StopSignal::Install();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The write end stays open, so the reader sees neither another line nor the end of input, and
    // the signal is what ends its wait.
    ASSERT_EQ(::write(fds[1], "state\n", 6), 6);  // and then nothing more
    std::thread signal([] {
        // Gives the runner time to finish the state line and settle into waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(::getpid(), SIGTERM);
    });
    ScriptRunner runner(w.engine(), platform, 60, out, err);
    EXPECT_EQ(runner.Run(fds[0]), 0);
    signal.join();
    EXPECT_EQ(StopSignal::Received(), SIGTERM);
    EXPECT_NE(out.str().find("\"clicks\""), std::string::npos) << "the state line ran first";
    // The received signal is kept for the whole process, so it is cleared here to keep it from
    // stopping runners in later tests.
    StopSignal::Reset();
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(DriverFixture, CommandsDriveTheSceneAndReportState) {
    EXPECT_EQ(Run("# a comment\nframes 2\ntap Canvas/Button\ntap Canvas/Button/Label\npress F3\n"
                  "wait 0.5\nstate\nquit\nstate\n"),
              0)
        << err.str();
    EXPECT_EQ(err.str(), "");
    auto state = ParseJson(out.str());
    ASSERT_TRUE(state) << out.str();
    // The second tap aims at the Label, and its click still arrives at the Button around it.
    EXPECT_EQ((*state)["clicks"], 2);
    EXPECT_EQ((*state)["f3"], 1);
    // The sum follows the script: 2 frames asked for, 2 for each of the two taps, 2 for the key
    // press, and 30 for half a second at 60 frames a second. That makes 38, and the comment line
    // costs none.
    EXPECT_EQ((*state)["frame"], 2 + 2 + 2 + 2 + 30) << "nothing runs after quit";
    EXPECT_NEAR((*state)["realtime"].get<double>(), 38 / 60.0, 1e-6);
}

TEST_F(DriverFixture, LinesThatCannotRunAreReportedWithTheirNumberAndTheScriptGoesOn) {
    EXPECT_EQ(Run("tap Canvas/Nope\ntap Canvas/Off\ntap Canvas/Hidden\nfly away\nframes x\n"
                  "press Q\nbot on sideways\ntap Canvas/Button\n"),
              1);
    std::string e = err.str();
    // Each message repeats the line as written after its number, then gives the reason. The taps
    // fail for three separate reasons: no such node, a node that takes no input, and a hidden one.
    for (const char* expected :
         {"line 1: tap Canvas/Nope: no node at",
          "line 2: tap Canvas/Off: cannot tap: it does not accept input",
          "line 3: tap Canvas/Hidden: cannot tap: it is hidden",
          "line 4: fly away: unknown command", "line 5: frames x: expected a frame count",
          "line 6: press Q: unknown key", "line 7: bot on sideways: usage: bot on [watch-ads]|off"})
        EXPECT_NE(e.find(expected), std::string::npos) << e;
    EXPECT_EQ(counter->clicks, 1);
}

// Follows the pointer while dragged.
class Dragged : public Component, public PointerHandler {
public:
    // The sum of all the deltas, so the total is the same however many steps the runner splits a
    // drag into.
    Vec2 moved;
    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEventData& e) override { moved = moved + e.delta; }
};

// Runs one script that should work and one where each line is refused, on a draggable node and a
// slider added to the fixture's canvas. The slider has to answer through its listener, as it would
// to a real finger.
TEST_F(DriverFixture, DragMovesThePointerAndSliderSetsAValueLikeAFinger) {
    Node& canvas = *w.scene().FindPath("Canvas");
    Node& handle = canvas.CreateChild("Handle");
    handle.rect().anchoredPosition = {0, -300};
    handle.AddComponent<Image>();
    auto& dragged = handle.AddComponent<Dragged>();
    Node& bar = canvas.CreateChild("Bar");
    bar.rect().anchoredPosition = {0, 200};
    bar.AddComponent<Image>();
    auto& slider = bar.AddComponent<Slider>();
    slider.minValue = -180;
    slider.maxValue = 180;
    // Holds the last value the slider announced: the script sets -90 and then 999, which is cut to
    // the maximum of 180.
    float heard = 0;
    slider.onValueChanged.AddListener([&](float v) { heard = v; });
    EXPECT_EQ(Run("drag Canvas/Handle -160 100.5\nslider Canvas/Bar -90\nslider Canvas/Bar 999\n"),
              0)
        << err.str();
    EXPECT_FLOAT_EQ(dragged.moved.x, -160);
    EXPECT_FLOAT_EQ(dragged.moved.y, 100.5f);
    EXPECT_FLOAT_EQ(heard, 180) << "the slider keeps to its range and runs its actions";

    EXPECT_EQ(Run("slider Canvas/Button 1\nslider Canvas/Bar x\ndrag Canvas/Hidden 1 1\ndrag "
                  "Canvas/Handle 1\n"),
              1);
    std::string e = err.str();
    for (const char* expected : {"line 1: slider Canvas/Button 1: no slider at",
                                 "line 2: slider Canvas/Bar x: expected a value",
                                 "line 3: drag Canvas/Hidden 1 1: cannot drag: it is hidden",
                                 "line 4: drag Canvas/Handle 1: usage: drag PATH DX DY"})
        EXPECT_NE(e.find(expected), std::string::npos) << e;
}

TEST_F(DriverFixture, WaitsBeyondTheLimitAndTapsOffTheScreenAreRefused) {
    Node& beyond = w.root().CreateChild("Beyond");
    // Measured from the middle of the 720 wide screen, so the centre lies at 360 + 2000 = 2360,
    // the number the error quotes.
    beyond.rect().anchoredPosition = {2000, 0};
    beyond.AddComponent<Image>();
    beyond.AddComponent<Button>();
    // Each ran 0 frames without a word before.
    EXPECT_EQ(Run("wait 1e300\nwait 40000000\nwait 86401\ntap Beyond\nstate\n"), 1);
    std::string e = err.str();
    // The limit is one day, and 86401 is the first whole second past it. At 60 frames a second,
    // 40000000 seconds would be 2400000000 frames, more than a 32-bit int can hold, so the check
    // has to come before the seconds become a frame count.
    for (const char* expected : {"line 1: wait 1e300: a wait is at most 86400 seconds",
                                 "line 2: wait 40000000: a wait is at most 86400 seconds",
                                 "line 3: wait 86401: a wait is at most",
                                 "line 4: tap Beyond: cannot tap: its centre (2360"})
        EXPECT_NE(e.find(expected), std::string::npos) << e;
    EXPECT_NE(e.find("is outside the 720 x 1280 screen"), std::string::npos) << e;
    auto state = ParseJson(out.str());
    ASSERT_TRUE(state);
    // The refused waits and the refused tap used up no frames, yet the state line after them still
    // ran.
    EXPECT_EQ((*state)["frame"], 0);
}

TEST_F(DriverFixture, CoveredControlsCannotBeTapped) {
    // Created after Canvas and as large as the screen, so it lies on top of the Button and takes
    // the tap first. The runner reports that and names the node in the way.
    Node& cover = w.root().CreateChild("Cover");
    cover.rect().sizeDelta = {720, 1280};
    cover.AddComponent<Image>();
    cover.AddComponent<Button>();
    EXPECT_EQ(Run("tap Canvas/Button\n"), 1);
    EXPECT_NE(err.str().find("covered by \"Cover\""), std::string::npos) << err.str();
    // With its raycasts off the cover is still drawn on top but lets the pointer through, so the
    // same tap now succeeds.
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    // The earlier error is dropped so that a failure below shows the text of the second run alone.
    err.str("");
    EXPECT_EQ(Run("tap Canvas/Button\n"), 0) << err.str();
}

TEST_F(DriverFixture, TheWheelScrollsTheListUnderIt) {
    Node& list = w.root().CreateChild("List");
    list.rect().sizeDelta = {300, 200};
    list.AddComponent<Image>();
    auto& view = list.AddComponent<ScrollView>();
    Node& content = list.CreateChild("Content");
    // The content is 500 high in a view of 200, which leaves 300 to scroll.
    content.rect().sizeDelta = {300, 500};
    // Anchors and pivot share one edge, so a position of 0 is the start of the list and the checks
    // below can read the scroll distance straight from it.
    content.rect().anchorMin = content.rect().anchorMax = content.rect().pivot = {0.5f, 0};
    view.content = &content;
    list.CreateChild("Hidden").SetActive(false);
    EXPECT_EQ(Run("wheel List 2\n"), 0) << err.str();
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, -2 * kWheelStep) << "down the list";
    EXPECT_EQ(Run("wheel List -9\n"), 0) << err.str();
    // From two steps down, nine steps back would end seven steps before the start; the view stops
    // at 0 instead.
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, 0) << "no further than its start";
    EXPECT_EQ(Run("wheel List/Hidden 1\nwheel List x\n"), 1);
    for (const char* expected : {"line 1: wheel List/Hidden 1: cannot turn the wheel: it is hidden",
                                 "line 2: wheel List x: expected a number of notches"})
        EXPECT_NE(err.str().find(expected), std::string::npos) << err.str();
}

TEST_F(DriverFixture, NodesPrintsTheTree) {
    EXPECT_EQ(Run("nodes\nnodes Canvas/Button\n"), 0);
    // Each level is indented by two more spaces, and components appear in the order they were
    // added. Counter is a class of this test with no registered name, so it prints as a
    // placeholder between Image and Button.
    EXPECT_NE(out.str().find("scene Test\n  Canvas\n    Button [Image, (unregistered), Button]\n   "
                             "   Label [Text]\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Hidden (hidden)"), std::string::npos);
}

// The fixture's scene has no ScreenShotHandler, so the command must fail with a clear message.
TEST_F(DriverFixture, CaptureNeedsAScreenshotHandler) {
    EXPECT_EQ(Run("capture 1\n"), 1);
    EXPECT_NE(err.str().find("line 1: capture 1: no screenshot handler"), std::string::npos)
        << err.str();
}

// Two good captures stand around two refused ones, with 0 and 17 just outside the allowed
// multipliers.
TEST(ScriptCapture, TakesTheGamesPictureAtTimesTheCanvas) {
    test::TestWorld w;
    w.root().CreateChild("Shots").AddComponent<ScreenShotHandler>();
    w.scene().Build();
    NullPlatform platform;
    std::ostringstream out, err;
    ScriptRunner runner(w.engine(), platform, 60, out, err);
    std::istringstream script("capture 8\ncapture 0\ncapture 17\ncapture 1\n");
    EXPECT_EQ(runner.Run(script), 1);
    // The pictures are recorded by the world's own platform, not by the NullPlatform given to the
    // runner.
    const auto& captures = w.platform().captures;
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_EQ(captures[0].png.filename(), "ScreenShot0.png");
    // Eight times the canvas: 720 x 8 = 5760 wide and 1280 x 8 = 10240 high.
    EXPECT_EQ(captures[0].width, 5760);
    EXPECT_EQ(captures[0].height, 10240);
    // The number follows directly on the first picture's, so a refused capture uses none up.
    EXPECT_EQ(captures[1].png.filename(), "ScreenShot1.png");
    EXPECT_EQ(captures[1].width, 720);
    for (const char* line : {"line 2: capture 0: the multiplier goes from 1 to 16",
                             "line 3: capture 17: the multiplier goes from 1 to 16"})
        EXPECT_NE(err.str().find(line), std::string::npos) << err.str();
}

TEST(ScriptCapture, AHiddenHandlerFailsTheLineInsteadOfWaiting) {
    test::TestWorld w;
    Node& node = w.root().CreateChild("Shots");
    node.AddComponent<ScreenShotHandler>();
    w.scene().Build();
    // Hidden only after the build, so the handler is found but saves no picture. The line must
    // then fail with its own message, different from the one for a scene without a handler, and
    // the script must come to an end.
    node.SetActive(false);
    NullPlatform platform;
    std::ostringstream out, err;
    ScriptRunner runner(w.engine(), platform, 60, out, err);
    std::istringstream script("capture 2\n");
    EXPECT_EQ(runner.Run(script), 1);
    EXPECT_TRUE(w.platform().captures.empty());
    EXPECT_NE(err.str().find("line 1: capture 2: the picture was not saved"), std::string::npos)
        << err.str();
}

TEST(Options, ParsesAndRefuses) {
    if (!test::KnowsItsOwnFile()) GTEST_SKIP() << test::kNoOwnFile;
    // Hands the error back to the caller, unlike a helper that expects success, so it serves the
    // accepted line and the refused ones alike.
    auto parse = [](std::vector<const char*> args, std::string& error) {
        args.insert(args.begin(), "kotori-bento");
        return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
    };
    std::string error;
    auto o =
        parse({"--headless", "--script", "-", "--seed", "7", "--fps", "30", "--data-dir", "/tmp/x"},
              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->dataDir, "/tmp/x");

    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // A headless run needs exactly one source of play, so giving neither --script nor --bot and
    // giving both draw the same message. Counts must be at least 1, and --runs and --script are
    // refused outside the modes they belong to.
    for (const auto& c :
         std::vector<Case>{{{"--headless"}, "needs either --script"},
                           {{"--headless", "--bot", "--script", "-"}, "needs either --script"},
                           {{"--headless", "--bot", "--days", "0"}, "--days needs"},
                           {{"--seed", "x"}, "--seed needs a whole number"},
                           {{"--fps", "0"}, "--fps needs a number"},
                           {{"--headless", "--bot", "--runs", "0"}, "--runs needs"},
                           {{"--runs", "4"}, "only with --headless --bot"},
                           {{"--script", "a"}, "only with --headless"},
                           {{"--data-dir"}, "needs a value"},
                           {{"--ads", "sometimes"}, "--ads needs reward, load-fails or show-fails"},

                           {{"--script", "a"}, "only with --headless"},
                           {{"--data-dir"}, "needs a value"},
                           {{"--frobnicate"}, "unknown option"}}) {
        // Cleared so that the text checked next comes from this command line and not from the one
        // before.
        error.clear();
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kb::app
