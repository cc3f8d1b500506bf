/*
 * Pushes money, experience and prices to the ends of the 32-bit range and expects them to stop
 * there instead of wrapping. The first test calls the player directly; the second sends oversized
 * catalogue values through loading, an order and the end of a day, where several sums could
 * overflow in turn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/PlayerHandler.h"
#include "support/ShopWorld.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Ranges, TheWalletAndExperienceStopAtTheEndsOfTheirRange) {
    test::TestWorld w;
    PlayerHandler& player = w.root().CreateChild("player").AddComponent<PlayerHandler>();
    w.scene().Build();
    w.Frames(1);
    struct Case {
        std::int32_t money;
        void (*change)(PlayerHandler&);
        std::int32_t after;
    };
    // Buying at a negative price adds money: 10 less kMin would be 2147483658, so it stops at
    // kMax. Negating kMin in 32 bits would itself overflow.
    const Case cases[] = {
        {kMax, [](PlayerHandler& p) { p.AddMoney(1); }, kMax},
        {kMax - 5, [](PlayerHandler& p) { p.AddMoney(kMax); }, kMax},
        {-5, [](PlayerHandler& p) { p.AddMoney(kMin); }, kMin},
        {10, [](PlayerHandler& p) { p.TryToPurchase(kMin); }, kMax},
        {kMin, [](PlayerHandler& p) { p.TryToPurchase(1); }, kMin},
    };
    for (const Case& c : cases) {
        player.SetMoney(c.money);
        c.change(player);
        EXPECT_EQ(player.GetMoney(), c.after) << c.money;
    }
    player.AddXP(kMax);
    // The second call is the one that would overflow; the level must hold at its top as well.
    player.AddXP(kMax);
    EXPECT_EQ(player.XP(), kMax);
    EXPECT_EQ(player.Level(), PlayerHandler::maxLevel - 1);
}

TEST(Ranges, HugeCatalogueValuesAreClampedAndTheDaySaturates) {
    Random::SetRunSeed(3);
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    catalogue.Item("Gold", BentoParts::Carbs, 10'000'000'000);
    catalogue.Customer("Midas", 1, 10'000'000'000);
    LogCapture log;
    test::ShopWorld shop(assets);
    shop.Start();
    EXPECT_TRUE(
        log.Contains("field \"sellPrice\": 10000000000 is out of range; it is read as "
                     "2147483647",
                     LogLevel::Warning));
    ASSERT_TRUE(shop.Item("Gold"));
    EXPECT_EQ(shop.Item("Gold")->sellPrice, kMax);
    // One below the end, so any payout above 1 has to be cut.
    shop.player.SetMoney(kMax - 1);
    shop.OpenDay();
    shop.ServeOrder();
    shop.gm.AddToTimer(-shop.gm.GetTimer());  // the day ends with this order
    ASSERT_TRUE(shop.RunUntil(GameManager::GameState::END, 30));
    shop.world.Seconds(3);
    EXPECT_EQ(shop.gm.dayMoney, kMax) << "2063307264 before";
    EXPECT_EQ(shop.player.GetMoney(), kMax);
    EXPECT_EQ(shop.player.XP(), kMax);
    // The seed is set on the class and outlives this test, so it is taken back for those that
    // follow.
    Random::SetRunSeed(std::nullopt);
}

}  // namespace
}  // namespace kb
