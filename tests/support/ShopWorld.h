#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "effects/PlayAudio.h"
#include "orders/AnimationsEnabler.h"
#include "orders/BentoHandler.h"
#include "orders/ComboHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/OrderHandler.h"
#include "records/ContentLoader.h"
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
    void Item(const std::string& name, BentoParts part, std::int64_t sellPrice,
              bool unlocked = true, FoodMenuTypes menu = FoodMenuTypes::Japanese) const;
    void Customer(const std::string& name, int levelToShow, std::int64_t xpToGive = 10) const;
    // An administrator record named like the character, unlocked by buying `unlockableItem`
    // (an item record of the catalogue), with two outfits ("<name>Full0",
    // "<name>Full1") and the voice record "<name>Voice": one line of each kind, "<name>Happy"
    // and so on; the kinds named in `silentLines` ("happyBento", "combo"...) get no line.
    void Administrator(const std::string& name, const std::string& unlockableItem,
                       bool unlocked = true,
                       std::initializer_list<const char*> silentLines = {}) const;

private:
    const TempDir& dir_;
};

// The shop's logic in code, as the game scene holds it, over a small catalogue: loader first,
// then the day cycle, wallet, difficulty, menus, inventory, bento, orders and customers, the
// delivery cues (hidden, without animators), the combo cue and caption, the sounds, and the ten
// administrators in roster order, Amiru current; each names the record called like it.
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
    PlayAudio& audio;
    AnimationsEnabler& cues;
    ComboHandler& combos;
    AdministratorHandler& admins;
    // Cue nodes: angry, heart, bento closing, coins; the combo cue and the caption's text.
    Node &angryCue, &heartCue, &bentoCue, &coinCue, &comboCue;
    Text& comboCaption;

    // The roster entry of that character class.
    template <class T>
    T& Admin() const {
        for (kb::Administrator* a : admins.administrators)
            if (auto* t = dynamic_cast<T*>(a)) return *t;
        throw std::logic_error("no such administrator");
    }

    // Builds the scene and runs until the loads are done and the inventory has announced itself.
    void Start();
    ItemRef Item(const std::string& itemName) const { return inventory.GetItem(itemName); }
    // Opens the day with F3's operation and runs until the order is being prepared.
    void OpenDay();
    // Puts the current order's items into the bento.
    void ServeOrder();
    // Runs frames until the day cycle enters `state` (at most `limit` seconds); false if not.
    bool RunUntil(GameManager::GameState state, double limit = 60);
};

}  // namespace kb::test
