#include "support/ShopWorld.h"

namespace kb::test {

namespace {
const char* kParts[] = {"Carbs", "Protein", "Vegetables", "Drink"};
const char* kMenus[] = {"Japanese", "Korean", "Chinese"};
}  // namespace

void Catalogue::Item(const std::string& name, BentoParts part, int sellPrice, bool unlocked,
                     FoodMenuTypes menu) const {
    int p = static_cast<int>(part);
    Json record = {{"type", "ItemSOBuilder"},
                   {"itemName", name},
                   {"bentoCategory", kParts[p]},
                   {"foodMenuType", kMenus[static_cast<int>(menu)]},
                   {"buyPrice", 10},
                   {"sellPrice", sellPrice},
                   {"levelToUnlock", 0},
                   {"itemSprite", name + "Sprite"},
                   {"itemIcon", nullptr},
                   {"isUnlocked", unlocked},
                   {"isPriceLocked", !unlocked},
                   {"isADsLocked", false},
                   {"isLevelLocked", false},
                   {"isRateUsLocked", false}};
    dir_.WriteFile("records/Food/Slot" + std::to_string(p + 1) + "/" +
                       kMenus[static_cast<int>(menu)] + "/" + name + ".json",
                   record.dump());
}

void Catalogue::Customer(const std::string& name, int levelToShow, int xpToGive) const {
    Json record = {{"type", "CustomerSOBuilder"}, {"normal", name + "Normal"},
                   {"happy", name + "Happy"},     {"sad", name + "Sad"},
                   {"levelToShow", levelToShow},  {"xpToGive", xpToGive}};
    dir_.WriteFile("records/Customer/" + name + ".json", record.dump());
}

namespace {
template <class T>
T& Add(TestWorld& w, const char* name) {
    return w.root().CreateChild(name).AddComponent<T>();
}
}  // namespace

ShopWorld::ShopWorld(const TempDir& assets)
    : world(assets.path()),
      loader(Add<ContentLoader>(world, "loader")),
      gm(Add<GameManager>(world, "gm")),
      difficulty(Add<GameDifficulty>(world, "difficulty")),
      player(Add<PlayerHandler>(world, "player")),
      menus(Add<FoodMenuHandler>(world, "menus")),
      inventory(Add<Inventory>(world, "inventory")),
      bento(Add<BentoHandler>(world, "bento")),
      orders(Add<OrderHandler>(world, "orders")),
      customers(Add<CustomerHandler>(world, "customers")) {
    gm.gameDifficulty = &difficulty;
    gm.playerHandler = &player;
    gm.foodMenuHandler = &menus;
    gm.inventory = &inventory;
    gm.bentoHandler = &bento;
    gm.orderHandler = &orders;
    gm.customerHandler = &customers;
    bento.carbsLimt = 2;
    bento.proteinLimt = 2;
    bento.vegetablesLimt = 2;
    bento.drinkLimt = 1;
    orders.orderDefaultTimer = 20;
}

void ShopWorld::Start() {
    world.scene().Build();
    world.Frames(65);
}

void ShopWorld::OpenDay() {
    gm.SetNextGameState();
    world.Seconds(0.7);
}

}  // namespace kb::test
