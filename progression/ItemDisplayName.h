#pragma once

#include <string>

#include "records/ItemSOBuilder.h"

namespace kb {

// The food's name as the player reads it: its item name with a space before each inner capital
// ("CurryRice" reads "Curry Rice").
std::string ItemDisplayName(const ItemSOBuilder& item);

}  // namespace kb
