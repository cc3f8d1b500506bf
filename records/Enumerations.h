#pragma once

#include <cstdint>

namespace kb {

// The catalogue's classifications. Their integer values are stored in save files and must not
// change. BentoParts order is the order of the bento's compartments.
enum class BentoParts : std::int32_t { Carbs = 0, Protein = 1, Vegetables = 2, Drink = 3 };
enum class FoodMenuTypes : std::int32_t { Japanese = 0, Korean = 1, Chinese = 2 };
enum class ScenaryObjectCategory : std::int32_t {
    Bento = 0,
    CashRegister = 1,
    Counter = 2,
    CupHolder = 3,
    Curtains = 4,
    Decoration = 5,
    Hashi = 6,
    Napkin = 7,
    Retail = 8,
    TableCloth = 9,
    Window = 10,
    WindowDecoration = 11,
    WorldBackground = 12,
};
enum class MiniRoomCategories : std::int32_t {
    Background = 0,
    Furniture = 1,
    Decoration = 2,
    Character = 3
};

inline constexpr int kBentoPartCount = 4;

// Gives the enumerations their names for scene and record files; safe to call more than once.
void RegisterCatalogueEnums();

}  // namespace kb
