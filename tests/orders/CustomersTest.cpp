/*
 * Checks which customer is drawn and how the face image follows the order. Each test adds its
 * customers first and then calls Make, because the shop is built there from the assets, and starts
 * the shop itself afterwards. The first two tests call the draw directly, while the last opens a
 * day and lets order events drive the face.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/widgets/Image.h"
#include "orders/CustomerHandlerUI.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

struct CustomersFixture : ::testing::Test {
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    std::unique_ptr<test::ShopWorld> shop;

    void Make() {
        Random::SetRunSeed(3);
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        shop = std::make_unique<test::ShopWorld>(assets);
    }
    void TearDown() override { Random::SetRunSeed(std::nullopt); }
};

TEST_F(CustomersFixture, OnlyAdmittedCustomersComeWithEqualChances) {
    catalogue.Customer("Aki", 1);
    catalogue.Customer("Bo", 1);
    catalogue.Customer("Chie", 5);
    Make();
    shop->Start();
    std::map<std::string, int> seen;
    // With two equal candidates, 2000 draws have a standard deviation of about 22, so a margin of
    // 100 leaves room for chance but still shows a clearly biased draw.
    for (int i = 0; i < 2000; ++i) {
        shop->customers.SelectRandomCustomer();
        ++seen[shop->customers.currentCustomer->name];
    }
    EXPECT_EQ(seen.count("Chie(Clone)"), 0u);
    EXPECT_NEAR(seen["Aki(Clone)"], 1000, 100);
    EXPECT_NEAR(seen["Bo(Clone)"], 1000, 100);
    // Chie, entered with 5, joins the draw once the player's level is 5.
    shop->player.level = 5;
    for (int i = 0; i < 200; ++i) {
        shop->customers.SelectRandomCustomer();
        ++seen[shop->customers.currentCustomer->name];
    }
    EXPECT_GT(seen["Chie(Clone)"], 0);
}

TEST_F(CustomersFixture, NoAdmissibleCustomerMeansNoCustomerAndAWarning) {
    catalogue.Customer("Chie", 5);
    Make();
    shop->Start();
    LogCapture log;
    shop->customers.SelectRandomCustomer();
    EXPECT_EQ(shop->customers.currentCustomer, nullptr);
    EXPECT_EQ(log.Count("No customer can come"), 1);
}

TEST_F(CustomersFixture, TheFaceFollowsTheOrder) {
    catalogue.Customer("Aki", 1);
    Make();
    Node& face = shop->world.root().CreateChild("face");
    auto& image = face.AddComponent<Image>();
    auto& ui = face.AddComponent<CustomerHandlerUI>();
    ui.customerImage = &image;
    shop->gm.customerHandler = &shop->customers;
    shop->Start();
    shop->OpenDay();
    EXPECT_EQ(image.sprite, "AkiNormal");
    EXPECT_FLOAT_EQ(image.color.a, 1);
    shop->orders.onOrderLate.Raise(&shop->orders, {});
    EXPECT_EQ(image.sprite, "AkiSad");
    // Iterates over a copy, because the last item completes the order and the handlers that run
    // then may change the list.
    for (auto item : std::vector<ItemRef>(shop->orders.orderItems)) shop->bento.AddItemToPart(item);
    EXPECT_EQ(image.sprite, "AkiHappy");
    // Clearing takes 2 s, so this is just past it.
    shop->world.Seconds(2.05);
    EXPECT_FLOAT_EQ(image.color.a, 0) << "hidden once the order is cleared";
    shop->gm.ChangeGameState(GameManager::GameState::END);
    shop->world.Frames(1);
    EXPECT_EQ(shop->customers.currentCustomer, nullptr);
}

}  // namespace
}  // namespace kb
