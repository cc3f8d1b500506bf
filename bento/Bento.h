#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Json.h"
#include "records/Enumerations.h"
#include "records/ItemSOBuilder.h"

namespace kb {

// The items of one part of a bento, in the order they were put in.
struct BentoPartsItemsStruct {
    BentoParts bentoParts = BentoParts::Carbs;
    std::vector<ItemRef> itemStruct;
};

// What a bento holds: one list of food items per part (Carbs, Protein, Vegetables, Drink), each
// bounded by the part's limit. A plain value; whoever holds it announces and draws the changes.
class Bento {
public:
    using Limits = std::map<BentoParts, std::int32_t>;

    // Four empty parts with these limits; a part without a limit holds nothing.
    explicit Bento(Limits limits = {});

    // Puts the item into the part of its category unless that part is full; false when nothing
    // was put in.
    bool AddItemToPart(const ItemRef& item);
    // Takes out the first item of the item's part with the same itemName; false when there is
    // none.
    bool RemoveItemOfPart(const ItemRef& item);
    // Empties every part.
    void ClearBento();

    // Every item, part by part, each part in the order its items were put in.
    std::vector<ItemRef> GetItemsInBento() const;
    // The four parts, in part order.
    const std::vector<BentoPartsItemsStruct>& bentoPartsItemsList() const {
        return bentoPartsItemsList_;
    }
    // The entry of one part; null for a value that names no part.
    const BentoPartsItemsStruct* GetBentoPartsItemsStruct(BentoParts part) const;
    // The limit of a part, 0 for a part without one.
    std::int32_t GetBentoPartsItemLimit(BentoParts part) const;
    // Whether the part holds as many items as its limit (a value that names no part is full).
    bool IsFull(BentoParts part) const;
    // Whether any part holds an item.
    bool HasItems() const;
    // The sum of the items' sell prices, repeats counted, kept within 0 and the int32 maximum.
    std::int32_t GetBentoPrice() const;
    // The item names of each part under the part's name, as the headless state shows a bento.
    Json ItemNamesByPart() const;

private:
    BentoPartsItemsStruct* Part(BentoParts part);

    Limits bentoPartsLimits_;
    std::vector<BentoPartsItemsStruct> bentoPartsItemsList_;
};

}  // namespace kb
