#include "progression/ItemDisplayName.h"

#include <cctype>

namespace kb {

std::string ItemDisplayName(const ItemSOBuilder& item) {
    std::string name;
    for (char c : item.itemName) {
        bool capital = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (capital && !name.empty() && name.back() != ' ') name += ' ';
        name += c;
    }
    return name;
}

}  // namespace kb
