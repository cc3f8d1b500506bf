#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameComponents.h"
#include "app/Inspect.h"
#include "app/Tap.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Text.h"
#include "support/TestWorld.h"
#include "tutorial/Tutorial.h"

namespace kb::test {

// The shipped game scene on the virtual clock, tapped through the real pointer routing.
struct GameSceneFixture : ::testing::Test {
    TestWorld w{KB_SOURCE_ASSETS};
    GameManager* gm = nullptr;

    // A player who has asked not to see the news screen, unless `news`.
    void Start(const char* language = nullptr, bool news = false) {
        RegisterGameComponents();
        w.engine().settings().LoadFile(std::string(KB_SOURCE_ASSETS) + "/settings.json");
        if (language) w.engine().prefs().SetString("CurrentLanguage", language);
        // These tests are about the shop itself, as a player who has seen the tutorials has it.
        for (const char* key : kTutorialFlags) w.engine().prefs().SetInt(key, 1);
        if (!news) w.engine().prefs().SetInt("dontShowNewsScreenAgain", 1);
        w.engine()
            .AddScene(
                SceneLoader::Load(w.engine(), std::string(KB_SOURCE_ASSETS) + "/scenes/game.json"))
            .Build();
        gm = GameManager::Instance;
        w.Seconds(3.5);  // the loading screen hides 2 s after the save is restored
    }
    Node& At(const std::string& path) {
        Node* n = app::FindNode(w.engine(), path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    std::string Label(const std::string& path) { return At(path).GetComponent<Text>()->text; }
    // Taps as a finger would; false when the control could not be tapped.
    bool Tap(const std::string& path) {
        Node& n = At(path);
        if (!app::TapProblem(w.engine(), n).empty()) return false;
        w.Tap(n.WorldCenter());
        w.Seconds(0.5);  // windows opened by the tap finish popping in
        return true;
    }
    // Runs frames while `busy` holds, for at most ten seconds; false when it still holds.
    bool RunWhile(const std::function<bool()>& busy) {
        for (int frame = 0; busy(); ++frame) {
            if (frame > 600) return false;
            w.Frames(1);
        }
        return true;
    }
    // Runs until the day cycle next enters PREPARING: the next order is ready to be filled.
    bool RunUntilNextOrder() {
        auto preparing = [this] { return gm->currentState == GameManager::GameState::PREPARING; };
        return RunWhile(preparing) && RunWhile([&] { return !preparing(); });
    }
    void ChooseEnglish() {
        ASSERT_TRUE(Tap("Canvas/LanguageWindow/Panel/English"));
        w.Seconds(2.1);
        ASSERT_TRUE(Tap("Canvas/LanguageWindow/Panel/Close"));
    }
};

}  // namespace kb::test
