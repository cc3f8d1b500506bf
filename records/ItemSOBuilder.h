#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/Enumerations.h"

namespace kb {

class RecordReader;

// A food item.
struct ItemSOBuilder {
    static constexpr const char* kType = "ItemSOBuilder";

    std::string name;  // asset name; "(Clone)" appended on working copies
    std::string itemName;
    BentoParts bentoCategory = BentoParts::Carbs;
    FoodMenuTypes foodMenuType = FoodMenuTypes::Japanese;
    std::int32_t buyPrice = 0;
    std::int32_t sellPrice = 0;
    std::int32_t levelToUnlock = 0;
    std::string itemSprite;
    std::string itemIcon;  // may be empty: then itemSprite stands for it
    bool isUnlocked = false;
    bool isPriceLocked = false;
    bool isADsLocked = false;
    bool isLevelLocked = false;
    bool isRateUsLocked = false;

    // The picture for order slots and lists.
    const std::string& Icon() const { return itemIcon.empty() ? itemSprite : itemIcon; }
    void Read(RecordReader& r);
};

// The catalogue holds each food item once; orders, bentos and the inventory share it.
using ItemRef = std::shared_ptr<ItemSOBuilder>;

}  // namespace kb
