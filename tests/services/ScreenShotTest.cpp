/*
 * Checks how screenshots are numbered, sized and queued, using a platform that records each
 * capture request. Requests come from the button, the keys or the static call, wait in one queue
 * and are served one per frame. The number in the file name is a counter kept in the preferences
 * under "ScreenShotNumber", so it goes on after a restart. A frame therefore has to run after a
 * request before its capture can be expected.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/ScreenShotHandler.h"
#include "services/TakeScreenshot.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

struct ScreenShotFixture : ::testing::Test {
    test::TestWorld w;
    ScreenShotHandler& shots = w.root().CreateChild("shots").AddComponent<ScreenShotHandler>();
    TakeScreenshot& button = w.root().CreateChild("button").AddComponent<TakeScreenshot>();

    void SetUp() override { w.scene().Build(); }
    // Press and release each get a frame of their own, so the handler sees the key held and then
    // let go. A single call covers keys that act on either edge.
    void Press(Key key) {
        w.engine().input().QueueKey(key, true);
        w.Frames(1);
        w.engine().input().QueueKey(key, false);
        w.Frames(1);
    }
    std::string File(std::size_t i) { return w.platform().captures.at(i).png.filename().string(); }
};

TEST_F(ScreenShotFixture, PicturesAreNumberedFromZeroAcrossButtonAndKeys) {
    EXPECT_TRUE(std::filesystem::is_directory(w.dataDir() / "ScreenShots"));
    // The default of -1 tells a stored 0 from a missing entry: the counter is written when the
    // handler starts, before any picture is taken.
    EXPECT_EQ(w.engine().prefs().GetInt("ScreenShotNumber", -1), 0);
    button.DoIt();
    w.Frames(1);
    Press(Key::F8);
    Press(Key::End);
    ASSERT_EQ(w.platform().captures.size(), 3u);
    EXPECT_EQ(File(0), "ScreenShot0.png");
    EXPECT_EQ(File(1), "ScreenShot1.png");
    EXPECT_EQ(File(2), "ScreenShot2.png");
    EXPECT_EQ(w.platform().captures[2].width, 4 * 720) << "End captures four times the screen";
    EXPECT_EQ(w.engine().prefs().GetInt("ScreenShotNumber"), 3);
}

TEST_F(ScreenShotFixture, F8TakesThePictureOnRelease) {
    w.engine().input().QueueKey(Key::F8, true);
    w.Frames(5);
    EXPECT_TRUE(w.platform().captures.empty()) << "held down: nothing yet";
    w.engine().input().QueueKey(Key::F8, false);
    w.Frames(1);
    EXPECT_EQ(w.platform().captures.size(), 1u);
}

TEST_F(ScreenShotFixture, DeveloperKeysCaptureAtTheirFullMultiples) {
    struct Case {
        Key key;
        int width;
        int height;
    };
    // The screen is 720 by 1280, so these sizes are 4, 8 and 16 times each side: 720 * 8 = 5760
    // and 1280 * 8 = 10240.
    const Case cases[] = {{Key::End, 2880, 5120}, {Key::F9, 5760, 10240}, {Key::F10, 11520, 20480}};
    for (const Case& c : cases) Press(c.key);
    ASSERT_EQ(w.platform().captures.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.platform().captures[i].width, cases[i].width) << i;
        EXPECT_EQ(w.platform().captures[i].height, cases[i].height) << i;
    }
}

TEST_F(ScreenShotFixture, RequestsWhilePendingWaitTheirTurn) {
    std::vector<int> raised;
    auto subscription = shots.onScreenShotTaken.Subscribe(
        [&](Component*, const ScreenShotHandler::ScreenShotTaken& e) {
            raised.push_back(e.number);
        });
    // Three requests within one frame, each with its own size; the button's is the screen size.
    // The first frame serves one and the next two frames serve the rest in the order they were
    // made.
    ScreenShotHandler::TakeScreenshot_Static(100, 200);
    button.DoIt();
    ScreenShotHandler::TakeScreenshot_Static(300, 400);
    EXPECT_TRUE(shots.takeScreenshotNextFrame);
    w.Frames(1);
    ASSERT_EQ(w.platform().captures.size(), 1u) << "one capture per frame";
    EXPECT_TRUE(shots.takeScreenshotNextFrame);
    w.Frames(2);
    EXPECT_FALSE(shots.takeScreenshotNextFrame);
    ASSERT_EQ(w.platform().captures.size(), 3u);
    EXPECT_EQ(w.platform().captures[0].width, 100);
    EXPECT_EQ(w.platform().captures[1].width, 720);
    EXPECT_EQ(w.platform().captures[2].height, 400);
    EXPECT_EQ(File(2), "ScreenShot2.png");
    // The event carries the counter after the picture, one more than the number in the file name:
    // ScreenShot0.png is announced as 1.
    EXPECT_EQ(raised, (std::vector<int>{1, 2, 3}));
    // A request made as a picture is announced still gets its turn.
    auto again = shots.onScreenShotTaken.Subscribe([&](Component*, const auto& e) {
        // The fourth picture, ScreenShot3.png, is announced as 4 and triggers this request from
        // inside the event. It becomes the fifth capture and leaves the counter at 5. The
        // condition on the number keeps the listener from asking without end.
        if (e.number == 4) ScreenShotHandler::TakeScreenshot_Static(10, 10);
    });
    button.DoIt();
    w.Frames(3);
    EXPECT_EQ(w.platform().captures.size(), 5u);
    EXPECT_EQ(w.engine().prefs().GetInt("ScreenShotNumber"), 5);
}

TEST(ScreenShotNumbers, ContinueAfterARestart) {
    test::TestWorld w;
    // Stored before the handler is built, as it would be after an earlier run. The stored value is
    // the next number to use, not the last one used.
    w.engine().prefs().SetInt("ScreenShotNumber", 41);
    w.root().CreateChild("shots").AddComponent<ScreenShotHandler>();
    w.scene().Build();
    ScreenShotHandler::TakeScreenshot_Static(100, 100);
    w.Frames(1);
    ASSERT_EQ(w.platform().captures.size(), 1u);
    EXPECT_EQ(w.platform().captures[0].png.filename(), "ScreenShot41.png");
}

// Numbers no game reaches: a stored counter below 0 goes on from 0; at the largest number the
// counter stays, and the picture taken under it is never replaced by the next.
TEST(ScreenShotNumbers, StopAtTheLargestNumberWithoutReplacingItsPicture) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    struct Case {
        int stored;
        std::vector<std::string> files;  // one per capture that is written
        const char* warning;
    };
    // From -7 the two shots become 0 and 1. At the largest int the first shot takes that number,
    // and the second is turned down with a warning, because adding one would overflow.
    const Case cases[] = {
        {-7, {"ScreenShot0.png", "ScreenShot1.png"}, "below 0"},
        {kLargest, {"ScreenShot2147483647.png"}, "No screenshot number is left"},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.engine().prefs().SetInt("ScreenShotNumber", c.stored);
        w.root().CreateChild("shots").AddComponent<ScreenShotHandler>();
        // Capturing starts before the scene is built, so warnings given at the start are caught as
        // well as those given by a shot.
        LogCapture log;
        w.scene().Build();
        for (int shot = 0; shot < 2; ++shot) {
            ScreenShotHandler::TakeScreenshot_Static(100, 100);
            w.Frames(1);
            // The platform writes the picture where it was asked to.
            for (const auto& capture : w.platform().captures) std::ofstream(capture.png) << "png";
        }
        // A request that was turned down leaves no capture, so two requests can end in a single
        // file name here.
        std::vector<std::string> files;
        for (const auto& capture : w.platform().captures)
            files.push_back(capture.png.filename().string());
        EXPECT_EQ(files, c.files) << c.stored;
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << c.stored;
    }
}

}  // namespace
}  // namespace kb
