/*
 * Gives the catalogue's enumerations their names in files.
 */
#include "records/Enumerations.h"

#include "engine/ComponentRegistry.h"

namespace kb {

// Each list follows the declared values from 0 up: Hashi, seventh in its list, is 6 in the enum.
void RegisterCatalogueEnums() {
    RegisterEnum<BentoParts>({"Carbs", "Protein", "Vegetables", "Drink"});
    RegisterEnum<FoodMenuTypes>({"Japanese", "Korean", "Chinese"});
    RegisterEnum<ScenaryObjectCategory>(
        {"Bento", "CashRegister", "Counter", "CupHolder", "Curtains", "Decoration", "Hashi",
         "Napkin", "Retail", "TableCloth", "Window", "WindowDecoration", "WorldBackground"});
    RegisterEnum<MiniRoomCategories>({"Background", "Furniture", "Decoration", "Character"});
}

}  // namespace kb
