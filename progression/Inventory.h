#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/StateReporter.h"
#include "persistence/SaveHandler.h"
#include "records/Enumerations.h"
#include "records/ItemSOBuilder.h"

namespace kb {

using ItemList = std::vector<ItemRef>;

// The run's view of the food catalogue: every working copy, the current menu's items per bento
// part for order drawing, identity by asset name, and item unlocks.
class Inventory : public Component, public StateReporter {
public:
    struct InventoryItemUnlocked {
        ItemRef itemSOBuilder;
    };

    std::shared_ptr<ItemList> itemsList;  // the content loader's list itself
    std::optional<ItemList> carbsList, proteinList, vegetableList,
        drinkList;             // absent: none qualifies
    bool isDebugMode = false;  // scene-set

    // A food item bought by the player: whatever a purchase brings besides the item (its
    // administrator) plugs in here.
    struct InventoryItemPurchased {
        const ItemSOBuilder* item = nullptr;
    };

    Event<InventoryItemUnlocked> onInventoryItemUnlocked;
    Event<InventoryItemPurchased> onInventoryItemPurchased;
    Event<EmptyRecord> onInventoryLoaded;

    void Awake() override;
    void Start() override;

    std::optional<ItemList> GetListOfItemsInCategory(BentoParts bentoParts) const;
    std::optional<ItemList> GetListOfItemsInCategoryOnMenu(BentoParts bentoParts,
                                                           FoodMenuTypes foodMenuType) const;
    static bool CheckIfItemsMatch(const ItemSOBuilder* item1, const ItemSOBuilder* item2);
    ItemRef GetItem(const ItemSOBuilder* item) const;
    ItemRef GetItemNoNameCompare(const ItemSOBuilder* item) const { return GetItem(item); }
    ItemRef GetItem(const std::string& itemName) const;
    void UnlockItem(const ItemSOBuilder* item);
    void UnlockItemNoEvent(const ItemSOBuilder* item);
    // Unlocks a bought item, then announces the purchase.
    void PurchaseItem(const ItemSOBuilder* item);
    Routine UnlockAll();
    Routine InvokeInitializedEvent();

    // The current menu's list of a part, or null when absent.
    const ItemList* ListOfPart(BentoParts part) const;

    void ReportState(Json& state) const override;

private:
    void BuildLists(FoodMenuTypes menu);
    void Instance_onLoadedFoodObjects();
    // The save's unlocked food items: one "itemName,True" each, in the catalogue's order.
    void WriteSave(Save& save) const;
    void ReadSave(const Save& save);

    Subscription foodLoaded_, menuChanged_;
    SaveHandler::Entries saved_;
};

// An asset name with every "(Clone)" removed.
std::string WithoutClone(std::string name);

}  // namespace kb
