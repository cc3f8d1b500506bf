/*
 * Checks the player's experience, levels and money against fixed numbers. Experience is looked up
 * in a table of thresholds to find the level, and gains and balance changes are announced through
 * events that the fixture counts or collects. The fixture subscribes before the scene is built, so
 * what the start itself raises is seen as well.
 */
#include <gtest/gtest.h>

#include "progression/PlayerHandler.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

struct PlayerFixture : ::testing::Test {
    test::TestWorld w;
    PlayerHandler& player = w.root().CreateChild("player").AddComponent<PlayerHandler>();
    int levelUps = 0;
    std::vector<int> balances;
    Subscription a =
        player.onLevelUp.Subscribe([this](Component*, const EmptyRecord&) { ++levelUps; });
    Subscription b = player.onMoneyChanged.Subscribe(
        [this](Component*, const PlayerHandler::MoneyChange& c) { balances.push_back(c.value); });
    void SetUp() override {
        w.scene().Build();
        w.Frames(1);
    }
};

// The index is the level and the value the experience that reaches it. Entry 101 lies beyond the
// highest level, 100, and serves as the next threshold shown there.
TEST_F(PlayerFixture, ThresholdTableFollowsItsFormula) {
    const auto& t = player.xpLevels;
    ASSERT_EQ(t.size(), 102u);
    struct Row {
        int level, xp;
    };
    for (auto [n, xp] : {Row{0, 0},
                         {1, 123},
                         {2, 304},
                         {3, 474},
                         {4, 656},
                         {5, 850},
                         {10, 2000},
                         {50, 22000},
                         {99, 72666},
                         {100, 74000},
                         {101, 75346}})
        EXPECT_EQ(t[static_cast<std::size_t>(n)], xp) << "level " << n;
    // The thresholds must rise strictly, or two levels would share one amount of experience.
    for (std::size_t n = 1; n < t.size(); ++n) EXPECT_LT(t[n - 1], t[n]);
}

// The player starts at level 1 with 100 experience, though the table alone gives level 0 below
// 123.
TEST_F(PlayerFixture, LevelsFollowExperienceWithOneEventPerGain) {
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.xp, 100);
    player.SetXP(303);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(levelUps, 0);
    player.AddXP(1);
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(levelUps, 1);

    player.SetXP(100);
    EXPECT_EQ(player.level, 2) << "levels never go down";
    // 100 + 1900 = 2000 is the threshold of level 10: eight levels are gained at once, with a
    // single event.
    player.AddXP(1900);
    EXPECT_EQ(player.level, 10);
    EXPECT_EQ(levelUps, 2);

    player.SetXP(74000);
    EXPECT_EQ(player.level, 100);
    player.SetXP(80000);
    EXPECT_EQ(player.level, 100);
    EXPECT_EQ(player.GetXpForNextLevel(), 75346);
    for (auto [exp, level] : std::vector<std::pair<int, int>>{
             {-5, 0}, {0, 0}, {1, 0}, {122, 0}, {123, 1}, {2000, 10}, {1999, 9}})
        EXPECT_EQ(player.GetLevel(exp), level) << exp;
}

// Setting the same balance raises again, and adding may take it below zero: 10 - 15 = -5. A price
// equal to the balance is accepted.
TEST_F(PlayerFixture, MoneyOperationsRaiseTheNewBalance) {
    EXPECT_EQ(balances, std::vector<int>{0}) << "start sets the balance to 0";
    player.SetMoney(10);
    player.SetMoney(10);
    player.AddMoney(-15);
    EXPECT_EQ(balances, (std::vector<int>{0, 10, 10, -5}));
    player.SetMoney(30);
    EXPECT_TRUE(player.TryToPurchase(30));
    EXPECT_EQ(player.GetMoney(), 0);
    balances.clear();
    EXPECT_FALSE(player.TryToPurchase(1));
    EXPECT_TRUE(balances.empty()) << "a refused purchase raises nothing";
}

// One press is worth two, 100 + 2 = 102, and the three frames after the release add nothing.
TEST_F(PlayerFixture, SpaceAddsTwoExperience) {
    w.engine().input().QueueKey(Key::Space, true);
    w.Frames(1);
    w.engine().input().QueueKey(Key::Space, false);
    w.Frames(3);
    EXPECT_EQ(player.xp, 102);
}

}  // namespace
}  // namespace kb
