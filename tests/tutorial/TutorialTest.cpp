/*
 * Follows the tutorial through a first day in the real game scene, and separately checks how
 * markup is taken out of a dialogue line. FirstDay loads the scene with its preferences already
 * stored, then drives it by tapping canvas paths, reading away the dialogue between steps. Its
 * test puts a one-item order into that flow, so that a single tap both adds the first item and
 * completes the order.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "app/Inspect.h"
#include "app/Tap.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Button.h"
#include "orders/BentoHandler.h"
#include "orders/OrderHandler.h"
#include "progression/Inventory.h"
#include "support/TestWorld.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialHelper.h"

namespace kb {
namespace {

TEST(TutorialLine, MarkupTagsAreDroppedAndOtherTextStays) {
    // A pair of angle brackets alone does not make a tag: "< 5 and 5 >" stays, and so does the
    // unclosed "<b". In "<<b>x" only the inner "<b>" goes, which leaves "<x".
    const std::pair<const char*, const char*> cases[] = {
        {"Hi, my name is <b>Amiru</b>.", "Hi, my name is Amiru."},
        {"<i>Oi</i>, <b>tudo bem</b>?", "Oi, tudo bem?"},
        {"3 < 5 and 5 > 3", "3 < 5 and 5 > 3"},
        {"a <b", "a <b"},
        {"<color=#c0304f>Amiru</color>", "Amiru"},
        {"<<b>x", "<x"},
        {"", ""},
    };
    for (const auto& [line, shown] : cases) EXPECT_EQ(PlainLine(line), shown) << line;
}

// The shipped game scene at a first start, English chosen, tapped as a player would.
struct FirstDay : ::testing::Test {
    test::TestWorld w{KB_SOURCE_ASSETS};
    GameManager* gm = nullptr;
    Tutorial* tutorial = nullptr;

    // Components are registered and preferences stored before the scene is loaded and built, so it
    // starts with both in place. The manager and the tutorial are fetched after Build, when the
    // scene's objects exist.
    void SetUp() override {
        RegisterGameComponents();
        w.engine().settings().LoadFile(std::string(KB_SOURCE_ASSETS) + "/settings.json");
        w.engine().prefs().SetString("CurrentLanguage", "English");
        w.engine().prefs().SetInt(PreferenceKeys::dontShowNewsScreenAgain, 1);
        w.engine()
            .AddScene(
                SceneLoader::Load(w.engine(), std::string(KB_SOURCE_ASSETS) + "/scenes/game.json"))
            .Build();
        gm = GameManager::Instance;
        tutorial = At("Managers/Tutorial").GetComponent<Tutorial>();
        w.Seconds(3.5);  // the loading screen hides, the greeting restarts in the stored language
    }
    Node& At(const std::string& path) {
        Node* n = app::FindNode(w.engine(), path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    bool Tap(const std::string& path) {
        Node& n = At(path);
        if (!app::TapProblem(w.engine(), n).empty()) return false;
        w.Tap(n.WorldCenter());
        w.Seconds(0.5);
        return true;
    }
    void ReadDialogue() {
        // Each tap runs half a second before IsShowing is asked again. A failed assertion returns
        // from this helper, so a box that cannot be tapped does not keep the loop going.
        while (TutorialHelper::Instance->IsShowing())
            ASSERT_TRUE(Tap("Canvas/Tutorial/DialogueBox"));
    }
    void OpenTheShop() {
        ReadDialogue();
        ASSERT_TRUE(Tap("Canvas/SignHolder/Sign"));
        ASSERT_TRUE(Tap("Canvas/StartDayWindow/Panel/Go"));
        w.Seconds(1.5);
        ASSERT_EQ(tutorial->currentState, Tutorial::TutorialState::ItemAddedToBento);
        ReadDialogue();
    }
};

TEST_F(FirstDay, AnOrderOfOneItemServedByItsFirstItemLeavesNothingLocked) {
    OpenTheShop();
    // Replaces the order the scene made with a single Gohan, so the tap below is its first item
    // and also its last.
    gm->orderHandler->orderItems.assign(1, gm->inventory->GetItem(std::string("Gohan")));
    const std::string gohan = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Gohan";
    ASSERT_TRUE(Tap(gohan));
    EXPECT_EQ(gm->orderHandler->ordersCompleted, 1);
    // The tutorial has moved to its next step although the order is already complete, so the
    // item's button must be usable and no indicator may remain on the bento place.
    EXPECT_EQ(tutorial->currentState, Tutorial::TutorialState::ItemRemovedBento);
    EXPECT_TRUE(At(gohan).GetComponent<Button>()->interactable);
    Node& place = At("Canvas/Bento/CarbsPlace");
    for (std::size_t i = 0; i < place.childCount(); ++i)
        EXPECT_EQ(place.child(i)->Find(TutorialHelper::kIndicatorName), nullptr);

    w.Seconds(4);  // the bento is delivered and the next customer comes
    EXPECT_EQ(tutorial->currentState, Tutorial::TutorialState::LeaveToUser);
    // The closing dialogue is up, and tutorial time lasts until the player has read it.
    EXPECT_EQ(TutorialHelper::Instance->currentDialogue, tutorial->adminLetThePlayerPlay);
    EXPECT_TRUE(gm->isTutorialTime);
    ReadDialogue();
    EXPECT_FALSE(gm->isTutorialTime);
    EXPECT_EQ(tutorial->currentState, Tutorial::TutorialState::UserPlay);
}

}  // namespace
}  // namespace kb
