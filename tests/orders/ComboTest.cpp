/*
 * Runs whole orders through a simulated shop and checks how the success streak grows, when it is
 * announced as a combo and what ends it. SetUp fills the catalogue, Make builds and opens the
 * shop, and Serve or Fail then takes it from one PREPARING state to the next, so Make has to come
 * first. The combos list records what onCombo raised along the way. A last plain test covers the
 * caption text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/DisableSelf.h"
#include "engine/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "orders/ComboHandler.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

using State = GameManager::GameState;

// Members are destroyed in reverse order, so the subscription goes before the list its handler
// writes to and before the shop, and the assets that the catalogue and the shop are built on go
// last.
struct ComboFixture : ::testing::Test {
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    std::unique_ptr<test::ShopWorld> shop;
    std::vector<bool> combos;  // every onCombo, in order
    Subscription sub;

    void SetUp() override {
        Random::SetRunSeed(5);
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        catalogue.Item("Karaage", BentoParts::Protein, 6);
        catalogue.Customer("Hana", 1);
        catalogue.Administrator("Amiru", "Gohan");
    }
    void TearDown() override { Random::SetRunSeed(std::nullopt); }

    // Sets both times and subscribes before Start and OpenDay, so the first order already runs
    // under them and its events are recorded. A failed ASSERT here leaves only this helper, not
    // the calling test.
    void Make(float timeLooseStreak, float timeBetweenStates = 0.2f) {
        shop = std::make_unique<test::ShopWorld>(assets);
        shop->combos.timeLooseStreak = timeLooseStreak;
        shop->gm.timeBetweenGameStates = timeBetweenStates;
        sub = shop->combos.onCombo.Subscribe(
            [this](Component*, const ComboHandler::Combo& e) { combos.push_back(e.isCombo); });
        shop->Start();
        shop->OpenDay();
        ASSERT_TRUE(shop->RunUntil(State::PREPARING));
    }
    // Serves the order at once and runs to the next order's preparing.
    void Serve() {
        // The served order still clears in PREPARING, so the wait for DELIVERING has to come
        // first, or the second wait could be met by the same order.
        shop->ServeOrder();
        ASSERT_TRUE(shop->RunUntil(State::DELIVERING));
        ASSERT_TRUE(shop->RunUntil(State::PREPARING));
    }
    // A wrong delivery: the bento is still empty.
    void Fail() {
        shop->orders.DeliverOrder();
        ASSERT_TRUE(shop->RunUntil(State::DELIVERING));
        ASSERT_TRUE(shop->RunUntil(State::PREPARING));
    }
    int Resets() const { return static_cast<int>(std::count(combos.begin(), combos.end(), false)); }
    Node& CaptionHolder() const { return *shop->comboCaption.node().parent(); }
};

TEST_F(ComboFixture, OnlyQuickSuccessesCountAndOnlyPreparingTimeIsCounted) {
    // Per order 2 s pass in PREPARING (the clearing) and 9 s in the waits of the other states.
    Make(4, 3);
    Serve();
    Serve();
    EXPECT_EQ(shop->combos.CurrentStreak(), 2) << "the waits between states do not count";
    EXPECT_EQ(Resets(), 0);
    // Ten unscaled seconds would pass the 4 s limit twice over if the timer ignored the time
    // scale.
    shop->world.engine().clock().timeScale = 0;
    shop->world.Seconds(10);
    EXPECT_EQ(shop->combos.CurrentStreak(), 2) << "the clock runs on scaled time";
    shop->world.engine().clock().timeScale = 1;
    // The last success already has 2 s of clearing on the timer, so 1.8 s more makes 3.8 s, under
    // the limit of 4, and another 0.5 s makes 4.3 s and passes it.
    shop->world.Seconds(1.8);
    EXPECT_EQ(shop->combos.CurrentStreak(), 2);
    shop->world.Seconds(0.5);
    EXPECT_EQ(shop->combos.CurrentStreak(), 0) << "reset in the frame the limit passes";
    EXPECT_EQ(Resets(), 1);
    EXPECT_EQ(shop->combos.currentTimer, 0);
    Serve();
    EXPECT_EQ(shop->combos.CurrentStreak(), 1) << "a new streak starts";
}

TEST_F(ComboFixture, AComboIsAnnouncedWithTheAdministratorAndAFailureEndsIt) {
    struct Case {
        int outfit;
        const char* figure;
    };
    for (Case c : {Case{0, "AmiruFull0"}, Case{1, "AmiruFull1"}}) {
        SCOPED_TRACE(c.figure);
        // The list outlives each shop, so it is emptied for the exact comparisons below.
        combos.clear();
        Make(10);
        shop->admins.currentAdministrator->selectOutfitIndex = c.outfit;
        for (int i = 0; i < 3; ++i) Serve();
        // A single entry after three successes shows that the first two announce nothing.
        ASSERT_EQ(combos, std::vector<bool>{true}) << "announced at the fourth order";
        EXPECT_TRUE(shop->comboCue.activeSelf());
        EXPECT_EQ(shop->comboCue.GetComponent<Image>()->sprite, c.figure);
        EXPECT_TRUE(CaptionHolder().activeSelf());
        EXPECT_EQ(shop->comboCaption.text, "Combo x3!");
        Json state;
        shop->combos.ReportState(state);
        EXPECT_EQ(state["streak"], 3);
        EXPECT_EQ(state["combo"], true);

        shop->comboCue.GetComponent<DisableSelf>()->DisableInstant();
        EXPECT_FALSE(shop->comboCue.activeSelf()) << "the animation's end hides the cue";

        Fail();
        EXPECT_EQ(combos, (std::vector<bool>{true, false}));
        EXPECT_EQ(shop->combos.CurrentStreak(), 0);
        EXPECT_FALSE(CaptionHolder().activeSelf());
        shop->combos.ReportState(state);
        EXPECT_EQ(state["combo"], false);
    }
}

TEST_F(ComboFixture, TheCaptionGrowsThenSettlesBack) {
    Make(10);
    for (int i = 0; i < 3; ++i) Serve();
    ASSERT_TRUE(CaptionHolder().activeSelf());
    // Announced 0.2 s before this preparing began; the scale started from 0.
    float largest = 0;
    // The final scale says nothing about the overshoot, so the peak is sampled after each frame.
    for (int i = 0; i < 150; ++i) {
        shop->world.Frames(1);
        largest = std::max(largest, shop->comboCaption.node().rect().scale.x);
    }
    EXPECT_NEAR(largest, 1.3f, 1e-4f);
    EXPECT_FLOAT_EQ(shop->comboCaption.node().rect().scale.x, 1);
    Serve();
    EXPECT_EQ(shop->comboCaption.text, "Combo x4!") << "each order shows the streak";
}

TEST_F(ComboFixture, StreaksEndWithTheDay) {
    Make(10);
    Serve();
    ASSERT_EQ(shop->combos.CurrentStreak(), 1);
    shop->gm.ChangeGameState(State::END);
    shop->world.Frames(1);
    EXPECT_EQ(shop->combos.CurrentStreak(), 0);
    // The streak of 1 was not yet a combo, but its end still raises onCombo once with false.
    EXPECT_EQ(Resets(), 1);
}

TEST(ComboFormat, EveryPlaceholderTakesTheStreak) {
    EXPECT_EQ(FormatStreak("Combo x{0}!", 12), "Combo x12!");
    EXPECT_EQ(FormatStreak("{0}/{0}", 3), "3/3");
    EXPECT_EQ(FormatStreak("Combo!", 3), "Combo!");
}

}  // namespace
}  // namespace kb
