#include <gtest/gtest.h>

#include <sstream>

#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/Component.h"
#include "engine/StateReporter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/TestWorld.h"

namespace kb::app {
namespace {

// Counts what reaches it, and reports it in the state line.
class Counter : public Component, public StateReporter {
public:
    int clicks = 0;
    int f3 = 0;
    void Update(float) override {
        if (engine().input().GetKeyDown(Key::F3)) ++f3;
    }
    void ReportState(Json& state) const override {
        state["clicks"] = clicks;
        state["f3"] = f3;
    }
};

struct DriverFixture : ::testing::Test {
    test::TestWorld w;
    NullPlatform platform;
    std::ostringstream out, err;
    Counter* counter = nullptr;

    void SetUp() override {
        Node& canvas = w.root().CreateChild("Canvas");
        Node& button = canvas.CreateChild("Button");
        button.rect().sizeDelta = {200, 100};
        button.AddComponent<Image>();
        counter = &button.AddComponent<Counter>();
        button.AddComponent<Button>().onClick.AddListener([this] { ++counter->clicks; });
        button.CreateChild("Label").AddComponent<Text>().text = "Go";
        Node& off = canvas.CreateChild("Off");
        off.AddComponent<Image>();
        off.AddComponent<Button>().interactable = false;
        off.rect().anchoredPosition = {0, 300};
        canvas.CreateChild("Hidden").SetActive(false);
        w.scene().Build();
    }
    int Run(const std::string& script) {
        ScriptRunner runner(w.engine(), platform, 60, out, err);
        std::istringstream in(script);
        return runner.Run(in);
    }
};

TEST_F(DriverFixture, CommandsDriveTheSceneAndReportState) {
    EXPECT_EQ(Run("# a comment\nframes 2\ntap Canvas/Button\ntap Canvas/Button/Label\npress F3\n"
                  "wait 0.5\nstate\nquit\nstate\n"),
              0)
        << err.str();
    EXPECT_EQ(err.str(), "");
    auto state = ParseJson(out.str());
    ASSERT_TRUE(state) << out.str();
    EXPECT_EQ((*state)["clicks"], 2);
    EXPECT_EQ((*state)["f3"], 1);
    EXPECT_EQ((*state)["frame"], 2 + 2 + 2 + 2 + 30) << "nothing runs after quit";
    EXPECT_NEAR((*state)["realtime"].get<double>(), 38 / 60.0, 1e-6);
}

TEST_F(DriverFixture, LinesThatCannotRunAreReportedWithTheirNumberAndTheScriptGoesOn) {
    EXPECT_EQ(Run("tap Canvas/Nope\ntap Canvas/Off\ntap Canvas/Hidden\nfly away\nframes x\n"
                  "press Q\ntap Canvas/Button\n"),
              1);
    std::string e = err.str();
    for (const char* expected :
         {"line 1: tap Canvas/Nope: no node at",
          "line 2: tap Canvas/Off: cannot tap: it does not accept input",
          "line 3: tap Canvas/Hidden: cannot tap: it is hidden",
          "line 4: fly away: unknown command", "line 5: frames x: expected a frame count",
          "line 6: press Q: unknown key"})
        EXPECT_NE(e.find(expected), std::string::npos) << e;
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(DriverFixture, WaitsBeyondTheLimitAndTapsOffTheScreenAreRefused) {
    Node& beyond = w.root().CreateChild("Beyond");
    beyond.rect().anchoredPosition = {2000, 0};
    beyond.AddComponent<Image>();
    beyond.AddComponent<Button>();
    // Each ran 0 frames without a word before.
    EXPECT_EQ(Run("wait 1e300\nwait 40000000\nwait 86401\ntap Beyond\nstate\n"), 1);
    std::string e = err.str();
    for (const char* expected : {"line 1: wait 1e300: a wait is at most 86400 seconds",
                                 "line 2: wait 40000000: a wait is at most 86400 seconds",
                                 "line 3: wait 86401: a wait is at most",
                                 "line 4: tap Beyond: cannot tap: its centre (2360"})
        EXPECT_NE(e.find(expected), std::string::npos) << e;
    EXPECT_NE(e.find("is outside the 720 x 1280 screen"), std::string::npos) << e;
    auto state = ParseJson(out.str());
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["frame"], 0);
}

TEST_F(DriverFixture, CoveredControlsCannotBeTapped) {
    Node& cover = w.root().CreateChild("Cover");
    cover.rect().sizeDelta = {720, 1280};
    cover.AddComponent<Image>();
    cover.AddComponent<Button>();
    EXPECT_EQ(Run("tap Canvas/Button\n"), 1);
    EXPECT_NE(err.str().find("covered by \"Cover\""), std::string::npos) << err.str();
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    err.str("");
    EXPECT_EQ(Run("tap Canvas/Button\n"), 0) << err.str();
}

TEST_F(DriverFixture, NodesPrintsTheTree) {
    EXPECT_EQ(Run("nodes\nnodes Canvas/Button\n"), 0);
    EXPECT_NE(out.str().find("scene Test\n  Canvas\n    Button [Image, (unregistered), Button]\n   "
                             "   Label [Text]\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Hidden (hidden)"), std::string::npos);
}

TEST(Options, ParsesAndRefuses) {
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
    for (const auto& c :
         std::vector<Case>{{{"--headless"}, "needs either --script"},
                           {{"--headless", "--bot", "--script", "-"}, "needs either --script"},
                           {{"--headless", "--bot", "--days", "0"}, "--days needs"},
                           {{"--seed", "x"}, "--seed needs a whole number"},
                           {{"--fps", "0"}, "--fps needs a number"},
                           {{"--script", "a"}, "only with --headless"},
                           {{"--data-dir"}, "needs a value"},
                           {{"--frobnicate"}, "unknown option"}}) {
        error.clear();
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kb::app
