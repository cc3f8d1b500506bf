#pragma once

#include <string>
#include <string_view>

#include "records/ItemSOBuilder.h"

namespace kb {

// A record's name as the player reads it: a space before each inner capital, without the
// "(Clone)" of working copies ("CheckNapkin(Clone)" reads "Check Napkin").
std::string DisplayName(std::string_view recordName);
// The food's name as the player reads it ("CurryRice" reads "Curry Rice").
std::string ItemDisplayName(const ItemSOBuilder& item);

}  // namespace kb
