/*
 * Checks how the inventory and the food menus of a small shop answer to locks, levels and names.
 * Each fixture test begins with five records written to a temporary folder, over which a shop
 * world is made; the test then starts the shop, or builds its scene itself where frames or seconds
 * must be counted from the beginning. Unlocking an item and raising the player's level open the
 * way to another menu, and choosing that menu regroups the inventory's lists. Events are counted
 * through subscriptions made before the step under test.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

// The members stand in the order they need one another: the catalogue is built on the folder, and
// the shop, declared last, is destroyed first, while both still exist.
struct InventoryFixture : ::testing::Test {
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    std::unique_ptr<test::ShopWorld> shop;

    // The shop is made only after the records are added. Three records pass false, Karaage,
    // Bibimbap and Sikhye, and these are the ones the tests unlock. Records without a menu belong
    // to the Japanese one.
    void SetUp() override {
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        catalogue.Item("Karaage", BentoParts::Protein, 6, false);
        catalogue.Item("Carrot", BentoParts::Vegetables, 2);
        catalogue.Item("Bibimbap", BentoParts::Carbs, 8, false, FoodMenuTypes::Korean);
        catalogue.Item("Sikhye", BentoParts::Drink, 5, false, FoodMenuTypes::Korean);
        shop = std::make_unique<test::ShopWorld>(assets);
    }
};

// A list holds the current menu's items of one part, and its pointer is null when there are none,
// so callers must test it before use. Gohan is the one Japanese carb. After the switch Sikhye
// fills the drink list although it was never unlocked, so locked items are listed too, and no
// Korean protein leaves that list null.
TEST_F(InventoryFixture, ListsFollowTheMenuAndAreAbsentWhenEmpty) {
    shop->Start();
    auto& inv = shop->inventory;
    ASSERT_TRUE(inv.carbsList);
    EXPECT_EQ(inv.carbsList->size(), 1u);
    EXPECT_FALSE(inv.drinkList) << "no Japanese drink: the list is absent, not empty";
    shop->player.level = 20;
    inv.UnlockItem(shop->Item("Bibimbap").get());
    shop->menus.SetFoodMenu(FoodMenuTypes::Korean);
    ASSERT_TRUE(inv.drinkList);
    EXPECT_EQ(inv.carbsList->front()->itemName, "Bibimbap");
    EXPECT_FALSE(inv.proteinList);
}

// The shop holds a working copy whose name ends in "(Clone)", while the definition has the bare
// name. The lookup still returns the very same copy, and a null definition gives null.
TEST_F(InventoryFixture, ItemsMatchByAssetNameWithoutClone) {
    shop->Start();
    auto copy = shop->Item("Karaage");
    EXPECT_EQ(copy->name, "Karaage(Clone)");
    ItemSOBuilder definition;
    definition.name = "Karaage";
    EXPECT_EQ(shop->inventory.GetItem(&definition), copy);
    EXPECT_EQ(shop->inventory.GetItem(static_cast<const ItemSOBuilder*>(nullptr)), nullptr);
    EXPECT_TRUE(Inventory::CheckIfItemsMatch(copy.get(), &definition));
    definition.name = "karaage";
    EXPECT_FALSE(Inventory::CheckIfItemsMatch(copy.get(), &definition)) << "names compare exactly";
}

// Every "(Clone)" is dropped wherever it stands, and again if the removal forms a new one:
// "((Clone)Clone)" becomes "(Clone)" and then "". What is left must be equal, so "Gohan(Clone)x"
// is "Gohanx" and differs from "Gohan". Other text in brackets stays. Each pair is tried both ways
// round, as the order must not matter.
TEST(Inventory, ItemsMatchWhateverCloneMarksTheirNamesCarry) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    for (auto [a, b, match] :
         {Case{"Gohan(Clone)", "Gohan", true}, Case{"Gohan(Clone)(Clone)", "Gohan(Clone)", true},
          Case{"Gohan(Clone)", "Ramen(Clone)", false}, Case{"Gohan(Clone)", "Gohan(Clone)x", false},
          Case{"Tea (hot)(Clone)", "Tea (hot)", true}, Case{"Tea (hot)", "Tea (cold)", false},
          Case{"Go(Clone)han", "Gohan", true}, Case{"((Clone)Clone)", "", true}}) {
        ItemSOBuilder first, second;
        first.name = a;
        second.name = b;
        EXPECT_EQ(Inventory::CheckIfItemsMatch(&first, &second), match) << a << " / " << b;
        EXPECT_EQ(Inventory::CheckIfItemsMatch(&second, &first), match) << b << " / " << a;
    }
}

// The second call finds the item already unlocked and raises all the same, so a listener must not
// take the event as proof of a change.
TEST_F(InventoryFixture, UnlockingRaisesEveryTime) {
    shop->Start();
    int unlocked = 0;
    auto s = shop->inventory.onInventoryItemUnlocked.Subscribe(
        [&](Component*, const Inventory::InventoryItemUnlocked&) { ++unlocked; });
    auto karaage = shop->Item("Karaage");
    shop->inventory.UnlockItem(karaage.get());
    shop->inventory.UnlockItem(karaage.get());
    EXPECT_TRUE(karaage->isUnlocked);
    EXPECT_EQ(unlocked, 2);
}

// The scene is built directly to count frames from the first: nothing after 59, one event at the
// 60th, and no second one in the 120 that follow.
TEST_F(InventoryFixture, LoadedEventComesOnceSixtyFrameEndsAfterTheFood) {
    int loaded = 0;
    auto s = shop->inventory.onInventoryLoaded.Subscribe(
        [&](Component*, const EmptyRecord&) { ++loaded; });
    shop->world.scene().Build();
    shop->world.Frames(59);
    EXPECT_EQ(loaded, 0);
    shop->world.Frames(1);
    EXPECT_EQ(loaded, 1);
    shop->world.Frames(120);
    EXPECT_EQ(loaded, 1);
}

TEST_F(InventoryFixture, DebugModeUnlocksEverythingQuietlyAfterTwoSeconds) {
    shop->inventory.isDebugMode = true;
    int unlocked = 0;
    auto s = shop->inventory.onInventoryItemUnlocked.Subscribe(
        [&](Component*, const Inventory::InventoryItemUnlocked&) { ++unlocked; });
    // With time stopped, a wait on scaled time would never end, so this holds the delay to
    // unscaled time: still locked at 1.9 seconds, unlocked by 2.1.
    shop->world.engine().clock().timeScale = 0;
    shop->world.scene().Build();
    shop->world.Seconds(1.9);
    EXPECT_FALSE(shop->Item("Karaage")->isUnlocked);
    shop->world.Seconds(0.2);
    for (const auto& item : *shop->inventory.itemsList)
        EXPECT_TRUE(item->isUnlocked) << item->itemName;
    EXPECT_EQ(unlocked, 0);
}

// A menu opens only when the player's level reaches it and one of its carbs is unlocked. A refused
// choice keeps the current menu and raises nothing.
TEST_F(InventoryFixture, MenusAreGatedByLevel) {
    shop->Start();
    int changes = 0;
    auto s = shop->menus.onFoodMenuChanged.Subscribe(
        [&](Component*, const FoodMenuHandler::FoodMenuChanged&) { ++changes; });
    shop->player.level = 19;
    shop->menus.SetFoodMenu(FoodMenuTypes::Korean);
    EXPECT_EQ(shop->menus.currentType, FoodMenuTypes::Japanese);
    EXPECT_EQ(changes, 0);
    shop->player.level = 20;
    shop->inventory.UnlockItem(shop->Item("Sikhye").get());
    shop->menus.SetFoodMenu(FoodMenuTypes::Korean);
    EXPECT_EQ(shop->menus.currentType, FoodMenuTypes::Japanese)
        << "a drink alone cannot fill an order: every order holds a carb";
    EXPECT_EQ(changes, 0);
    shop->inventory.UnlockItem(shop->Item("Bibimbap").get());
    shop->menus.SetFoodMenu(FoodMenuTypes::Korean);
    EXPECT_EQ(shop->menus.currentType, FoodMenuTypes::Korean);
    shop->menus.SetFoodMenu(FoodMenuTypes::Korean);
    // One event came from the switch to Korean and one from choosing it again; the two refused
    // attempts added none.
    EXPECT_EQ(changes, 2) << "choosing the current menu announces it again";
    EXPECT_EQ(shop->menus.GetFoodMenuLevel(FoodMenuTypes::Chinese), 75);
    // The text must match exactly, case included; "korean" and the empty text both fall back to
    // Japanese.
    for (auto [text, menu] :
         std::vector<std::pair<std::string, FoodMenuTypes>>{{"Japanese", FoodMenuTypes::Japanese},
                                                            {"Korean", FoodMenuTypes::Korean},
                                                            {"Chinese", FoodMenuTypes::Chinese},
                                                            {"korean", FoodMenuTypes::Japanese},
                                                            {"", FoodMenuTypes::Japanese}})
        EXPECT_EQ(FoodMenuHandler::StringToEnum(text), menu) << text;
}

}  // namespace
}  // namespace kb
