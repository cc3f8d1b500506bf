/*
 * Checks the life of an order: how it is drawn and priced, how the bento is matched against it,
 * and how it ends in success, wrong delivery or time-out. SetUp starts the shop without opening
 * the day, so tests that need a running order call OpenDay themselves. Several then replace the
 * drawn order through Order, because exact prices and matches need known items, and change the
 * bento through Add and Remove. Subscriptions count the events raised on the way.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

using State = GameManager::GameState;

struct OrdersFixture : ::testing::Test {
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    std::unique_ptr<test::ShopWorld> shop;
    int successes = 0, failures = 0, lates = 0, added = 0;
    std::vector<Subscription> subs;

    void SetUp() override {
        Random::SetRunSeed(7);
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        catalogue.Item("Onigiri", BentoParts::Carbs, 3);
        catalogue.Item("Karaage", BentoParts::Protein, 6);
        catalogue.Item("Carrot", BentoParts::Vegetables, 2);
        catalogue.Item("Matcha", BentoParts::Drink, 3);
        // The one locked item, there so that the draw test can show it is not ordered.
        catalogue.Item("Sushi", BentoParts::Protein, 9, false);
        catalogue.Customer("Hana", 1);
        shop = std::make_unique<test::ShopWorld>(assets);
        // Builds a handler that bumps the given counter. It keeps a reference, so the counter must
        // outlive the subscription, as the fields declared before subs do.
        auto count = [](int& n) { return [&n](Component*, const EmptyRecord&) { ++n; }; };
        subs.push_back(shop->orders.onOrderSucessfull.Subscribe(count(successes)));
        subs.push_back(shop->orders.onOrderFailed.Subscribe(count(failures)));
        subs.push_back(shop->orders.onOrderLate.Subscribe(count(lates)));
        subs.push_back(shop->bento.onItemAddedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemAddedEvent&) { ++added; }));
        shop->Start();
    }
    void TearDown() override { Random::SetRunSeed(std::nullopt); }

    // Sets the current order by hand (the drawn one is replaced), as if it had just been drawn.
    void Order(std::initializer_list<const char*> names) {
        // Writes the fields directly instead of calling RequestNewOrder, so the price has to be
        // summed here to stay in step with the items.
        shop->orders.orderItems.clear();
        shop->orders.orderPrice = 0;
        for (const char* n : names) {
            shop->orders.orderItems.push_back(shop->Item(n));
            shop->orders.orderPrice += shop->Item(n)->sellPrice;
        }
    }
    void Add(const char* name) { shop->bento.AddItemToPart(shop->Item(name)); }
    void Remove(const char* name) { shop->bento.RemoveItemOfPart(shop->Item(name)); }
};

TEST_F(OrdersFixture, DrawCountsStayWithinTheLimitsAndEveryCountOccurs) {
    std::map<BentoParts, std::set<int>> seen;
    for (int i = 0; i < 400; ++i) {
        shop->orders.RequestNewOrder();
        std::map<BentoParts, int> counts;
        BentoParts last = BentoParts::Carbs;
        for (const auto& item : shop->orders.orderItems) {
            ASSERT_TRUE(item);
            EXPECT_TRUE(item->isUnlocked) << "only unlocked items are ordered";
            EXPECT_GE(item->bentoCategory, last) << "entries come part by part";
            last = item->bentoCategory;
            ++counts[item->bentoCategory];
        }
        // Looking up counts[p] yields 0 for a part the order lacks, which is how the zero cases
        // get into seen.
        for (BentoParts p :
             {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables, BentoParts::Drink})
            seen[p].insert(counts[p]);
    }
    EXPECT_EQ(seen[BentoParts::Carbs], (std::set<int>{1, 2}));
    // Karaage is the only unlocked protein, so a count of 2 means the same item was drawn twice.
    EXPECT_EQ(seen[BentoParts::Protein], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seen[BentoParts::Vegetables], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seen[BentoParts::Drink], (std::set<int>{0, 1}));
}

TEST_F(OrdersFixture, OrdersArePricedFromTheirItemsAndAnnounced) {
    // Keeps the pointers as received, so that the address can be compared with the handler's own
    // list.
    std::vector<const std::vector<ItemRef>*> announced;
    auto s = shop->orders.onOrderGenerated.Subscribe(
        [&](Component*, const OrderHandler::OrderGenerated& e) {
            announced.push_back(e.orderItems);
        });
    shop->orders.RequestNewOrder();
    int price = 0;
    for (const auto& item : shop->orders.orderItems) price += item->sellPrice;
    EXPECT_EQ(shop->orders.orderPrice, price);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], &shop->orders.orderItems) << "the record carries the list itself";
}

TEST_F(OrdersFixture, AMatchNeedsTheSameCopiesInTheSameCounts) {
    shop->OpenDay();
    // Adding an item is enough to test for a match, without DeliverOrder. Karaage and one Gohan
    // make two of three, and the second Gohan completes the order.
    Order({"Gohan", "Gohan", "Karaage"});
    Add("Karaage");
    Add("Gohan");
    EXPECT_EQ(successes, 0) << "one Gohan short";
    Add("Gohan");
    EXPECT_EQ(successes, 1) << "the order of items does not matter";
}

TEST_F(OrdersFixture, AnExtraItemBlocksAndRemovingItCompletesTheOrder) {
    shop->OpenDay();
    Order({"Gohan", "Karaage"});
    Add("Gohan");
    Add("Carrot");
    Add("Karaage");
    EXPECT_EQ(successes, 0);
    // A removal tests for a match too, and without Carrot the contents equal the order.
    Remove("Carrot");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(shop->orders.ordersCompleted, 1);
}

TEST_F(OrdersFixture, BentoCompartmentsHaveLimitsAndRemoveOneOccurrence) {
    Add("Matcha");
    Add("Matcha");
    EXPECT_EQ(added, 1) << "a full compartment refuses silently";
    Add("Gohan");
    Add("Gohan");
    Remove("Gohan");
    // One Matcha and one of the two Gohan are left.
    EXPECT_EQ(shop->bento.GetItemsInBento().size(), 2u);
    int removed = 0;
    auto s = shop->bento.onItemRemovedEvent.Subscribe(
        [&](Component*, const BentoHandler::ItemRemovedEvent&) { ++removed; });
    Remove("Carrot");
    EXPECT_EQ(removed, 0) << "removing what is not there raises nothing";
    int cleared = 0;
    auto c = shop->bento.onBentoClearedEvent.Subscribe(
        [&](Component*, const EmptyRecord&) { ++cleared; });
    shop->bento.ClearBento();
    // Clearing an already empty bento raises the event again, hence the count of 2.
    shop->bento.ClearBento();
    EXPECT_TRUE(shop->bento.GetItemsInBento().empty());
    EXPECT_EQ(cleared, 2);
}

TEST_F(OrdersFixture, LateWarningOnceAndTimeOutShortensTheDay) {
    shop->difficulty.SetGameDifficulty("hard");  // 1.2: the 20 s order runs out in 16.7 s
    shop->OpenDay();
    shop->gm.SetTimer(20);
    shop->gm.canPassTime = false;  // keep the day timer at 20 s
    shop->world.Seconds(12);
    EXPECT_EQ(lates, 1);
    shop->orders.AddOrderTime(3);
    shop->world.Seconds(1);
    EXPECT_EQ(lates, 1) << "time added back does not warn again";
    EXPECT_EQ(failures, 0);
    // The added 3 s move the limit from 16.7 s to 19.7 s at most, so at 20 s the order has failed.
    // The time-out takes the day timer from 20 to 19.
    shop->world.Seconds(7);
    EXPECT_EQ(failures, 1);
    EXPECT_FLOAT_EQ(shop->gm.GetTimer(), 19);
    EXPECT_EQ(shop->orders.orderPrice, 0);
    EXPECT_TRUE(shop->bento.GetItemsInBento().empty()) << "a failure empties the bento";
}

TEST_F(OrdersFixture, WrongDeliveryBooksTwentyLessAndAnOrderResolvesOnce) {
    shop->OpenDay();
    Order({"Gohan", "Karaage", "Carrot"});
    ASSERT_EQ(shop->orders.orderPrice, 12);
    Add("Gohan");
    shop->orders.DeliverOrder();
    // The price of 12 less 20 gives -8, and it is kept until the order is booked.
    EXPECT_EQ(shop->orders.orderPrice, -8);
    EXPECT_EQ(failures, 1);
    // While the order clears, completing it resolves nothing more.
    Add("Gohan");
    Add("Karaage");
    Add("Carrot");
    // The bento now matches, but the first delivery has already resolved the order, so neither the
    // counters nor ordersTotal move.
    shop->orders.DeliverOrder();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(shop->orders.ordersTotal, 1);
    shop->world.Seconds(1.9);
    EXPECT_EQ(shop->gm.currentState, State::PREPARING) << "the order clears for 2 s";
    // Now 2.5 s after the failure, past the 2 s of clearing, the negative price has reached the
    // day's money as a loss.
    shop->world.Seconds(0.6);
    EXPECT_EQ(shop->gm.dayMoney, -8) << "booked at DELIVERING";
    EXPECT_EQ(shop->orders.ordersTotal, 1);
}

TEST_F(OrdersFixture, SuccessEarnsTheCustomersExperienceAndPausesTheDay) {
    shop->OpenDay();
    ASSERT_TRUE(shop->customers.currentCustomer);
    std::vector<std::string> order;
    for (const auto& item : shop->orders.orderItems) Add(item->itemName.c_str());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(shop->gm.dayXP, 10);
    EXPECT_FALSE(shop->gm.canPassTime);
    // The success has stopped the day clock, so the timer must read the same a second later.
    float left = shop->gm.GetTimer();
    shop->world.Seconds(1);
    EXPECT_FLOAT_EQ(shop->gm.GetTimer(), left);
}

}  // namespace
}  // namespace kb
