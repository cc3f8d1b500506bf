#pragma once

#include <string>

#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "orders/BentoHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/OrderHandler.h"
#include "persistence/ContentLoader.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "support/TestWorld.h"

namespace kb::test {

// Writes catalogue records into an assets folder for a ShopWorld.
class Catalogue {
public:
    explicit Catalogue(const TempDir& dir) : dir_(dir) {}
    // A food item record in its loader folder.
    void Item(const std::string& name, BentoParts part, int sellPrice, bool unlocked = true,
              FoodMenuTypes menu = FoodMenuTypes::Japanese) const;
    void Customer(const std::string& name, int levelToShow, int xpToGive = 10) const;

private:
    const TempDir& dir_;
};

// The shop's logic in code, as the game scene holds it, over a small catalogue: loader first,
// then the day cycle, wallet, difficulty, menus, inventory, bento, orders and customers.
class ShopWorld {
public:
    explicit ShopWorld(const TempDir& assets);

    TestWorld world;
    ContentLoader& loader;
    GameManager& gm;
    GameDifficulty& difficulty;
    PlayerHandler& player;
    FoodMenuHandler& menus;
    Inventory& inventory;
    BentoHandler& bento;
    OrderHandler& orders;
    CustomerHandler& customers;

    // Builds the scene and runs until the loads are done and the inventory has announced itself.
    void Start();
    ItemRef Item(const std::string& itemName) const { return inventory.GetItem(itemName); }
    // Opens the day with F3's operation and runs until the order is being prepared.
    void OpenDay();
};

}  // namespace kb::test
