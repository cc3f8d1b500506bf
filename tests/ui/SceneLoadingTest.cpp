/*
 * Runs scene loading against a temporary asset folder and checks what is left in the engine
 * afterwards. Make writes the scene file and thirty empty pictures, opens a world on that folder
 * and starts a loader in the world's own scene; the tests then let frames pass and look at the
 * bar, the scenes or the stop message. Make has to run first, as the world and the loader pointer
 * are null until then.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneLoadJob.h"
#include "support/TestWorld.h"
#include "ui/LoadSceneAsync.h"

namespace kb {
namespace {

struct LoadingFixture : ::testing::Test {
    // Declared before the world, so it is destroyed after it and the folder outlives the engine
    // that reads it.
    test::TempDir assets;
    std::unique_ptr<test::TestWorld> w;
    LoadSceneAsync* loader = nullptr;

    void Make(const std::string& sceneFile) {
        assets.WriteFile("scenes/shop.json", sceneFile);
        for (int i = 0; i < 30; ++i)
            assets.WriteFile("pictures/P" + std::to_string(i) + ".png", "");
        w = std::make_unique<test::TestWorld>(assets.path());
        loader = &w->root().CreateChild("loader").AddComponent<LoadSceneAsync>();
        loader->sceneName = "Shop";
        w->scene().Build();
    }
};

TEST_F(LoadingFixture, TheBarStopsAtNineTenthsAndTheLoadedSceneReplacesTheLoader) {
    std::string pictures;
    for (int i = 0; i < 30; ++i)
        pictures += R"({"name":"N)" + std::to_string(i) +
                    R"(","components":[{"type":"Image","sprite":"P)" + std::to_string(i) +
                    R"("}]},)";
    // Each entry ends in a comma; the last one has to go, or the JSON array would not be valid.
    pictures.pop_back();
    Make(R"({"name":"Shop","children":[)" + pictures + "]}");
    float highest = 0;
    int frames = 0;
    while (w->engine().FindScene("Test") && frames++ < 600) {
        // Read before the frame runs: the frame that brings in Shop also removes the loader's
        // scene, and the pointer would dangle after it.
        highest = std::max(highest, loader->progressValue);
        w->Frames(1);
    }
    EXPECT_GT(highest, 0.5f) << "the bar moved";
    EXPECT_LE(highest, 0.9f);
    ASSERT_NE(w->engine().FindScene("Shop"), nullptr);
    EXPECT_EQ(w->engine().scenes().size(), 1u) << "the loader scene is gone";
}

TEST_F(LoadingFixture, ASceneThatCannotBeBuiltStopsTheRunNamingIt) {
    Make(R"({"name":"Shop","children":[{"name":"A","components":[{"type":"Sprocket"}]}]})");
    w->Seconds(2);
    ASSERT_TRUE(w->engine().stopMessage());
    EXPECT_NE(w->engine().stopMessage()->find("shop.json"), std::string::npos)
        << *w->engine().stopMessage();
    EXPECT_NE(w->engine().stopMessage()->find("Sprocket"), std::string::npos);
}

// The start reads the game scene's file ahead: the loading of that file takes it, the loading of
// another leaves it.
TEST_F(LoadingFixture, ALoadingTakesOnlyTheReadAheadOfItsOwnFile) {
    Make(R"({"name":"Shop","children":[{"name":"Counter"}]})");
    assets.WriteFile("scenes/other.json", R"({"name":"Other"})");
    const std::filesystem::path scenes = assets.path() / "scenes";
    Engine& e = w->engine();
    e.ReadAhead(std::make_unique<SceneReadAhead>(scenes / "other.json"));
    w->Seconds(1);
    ASSERT_NE(e.FindScene("Shop"), nullptr);
    auto other = e.TakeReadAhead(scenes / "other.json");
    ASSERT_TRUE(other && other->json) << "left for the loading of its own file";
    EXPECT_EQ((*other->json)["name"], "Other");

    e.ReadAhead(std::make_unique<SceneReadAhead>(scenes / "shop.json"));
    // The loader went with its scene, so this job is driven directly; one Step is enough to take
    // the read-ahead.
    SceneLoadJob job = SceneLoadJob::Named(e, "Shop");
    job.Step();
    EXPECT_FALSE(e.TakeReadAhead(scenes / "shop.json")) << "taken by the loading";
    EXPECT_NE(job.Activate().root().Find("Counter"), nullptr) << "built from what was read ahead";
}

}  // namespace
}  // namespace kb
