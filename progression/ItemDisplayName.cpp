/*
 * Cuts a record's name at the first "(Clone)" and rebuilds it one character at a time.
 */
#include "progression/ItemDisplayName.h"

#include <cctype>

namespace kb {

std::string DisplayName(std::string_view recordName) {
    constexpr std::string_view kCopy = "(Clone)";
    if (auto copy = recordName.find(kCopy); copy != std::string_view::npos)
        recordName = recordName.substr(0, copy);
    std::string name;
    for (char c : recordName) {
        bool capital = std::isupper(static_cast<unsigned char>(c)) != 0;
        // Capitals in a row are split too, so "BBQRice" reads "B B Q Rice", while a space already
        // there is not doubled.
        if (capital && !name.empty() && name.back() != ' ') name += ' ';
        name += c;
    }
    return name;
}

std::string ItemDisplayName(const ItemSOBuilder& item) {
    return DisplayName(item.itemName);
}

}  // namespace kb
