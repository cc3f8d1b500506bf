/*
 * Keeps a bento's items in one list per part and answers questions about them. The constructor
 * lays the lists out once, and adding, removing and the limit check then find theirs by the part's
 * value, with null for a value out of range. The price and the names are worked out from the lists
 * on each call, so there is no total to keep in step.
 */
#include "bento/Bento.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/ComponentRegistry.h"

namespace kb {

namespace {

// The order must follow the enum's values, because PartIn uses a value as an index into the list
// built from this array.
constexpr BentoParts kParts[] = {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables,
                                 BentoParts::Drink};

std::string PartName(BentoParts part) {
    // A function-local static is initialised once, on the first call, so the names are registered
    // before the lookup below needs them.
    static const bool registered = (RegisterCatalogueEnums(), true);
    (void)registered;
    return EnumNames<BentoParts>().at(static_cast<std::size_t>(part));
}

// The parts stand in part order, so a part's value is its index; a record may hold any other.
template <class Parts>
auto* PartIn(Parts& parts, BentoParts part) {
    auto index = static_cast<std::size_t>(part);
    return index < parts.size() ? &parts[index] : nullptr;
}

}  // namespace

Bento::Bento(Limits limits) : bentoPartsLimits_(std::move(limits)) {
    for (BentoParts part : kParts) bentoPartsItemsList_.push_back({part, {}});
}

const BentoPartsItemsStruct* Bento::GetBentoPartsItemsStruct(BentoParts part) const {
    return PartIn(bentoPartsItemsList_, part);
}

BentoPartsItemsStruct* Bento::Part(BentoParts part) {
    return PartIn(bentoPartsItemsList_, part);
}

bool Bento::AddItemToPart(const ItemRef& item) {
    // IsFull is also true for a category that has no list, so the pointer from Part on the next
    // line cannot be null.
    if (!item || IsFull(item->bentoCategory)) return false;
    Part(item->bentoCategory)->itemStruct.push_back(item);
    return true;
}

bool Bento::RemoveItemOfPart(const ItemRef& item) {
    auto* part = item ? Part(item->bentoCategory) : nullptr;
    if (!part) return false;
    auto& items = part->itemStruct;
    // Items match by name, not by pointer, and one match goes: taking rice out of rice, egg, rice
    // leaves egg, rice.
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemRef& i) { return i->itemName == item->itemName; });
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

void Bento::ClearBento() {
    // The entries themselves must stay, since parts are found by index.
    for (auto& part : bentoPartsItemsList_) part.itemStruct.clear();
}

std::vector<ItemRef> Bento::GetItemsInBento() const {
    std::vector<ItemRef> all;
    for (const auto& part : bentoPartsItemsList_)
        all.insert(all.end(), part.itemStruct.begin(), part.itemStruct.end());
    return all;
}

std::int32_t Bento::GetBentoPartsItemLimit(BentoParts part) const {
    auto it = bentoPartsLimits_.find(part);
    return it == bentoPartsLimits_.end() ? 0 : it->second;
}

bool Bento::IsFull(BentoParts part) const {
    const auto* entry = GetBentoPartsItemsStruct(part);
    // A part without a limit is full even when empty, as 0 >= 0.
    return !entry ||
           static_cast<std::int32_t>(entry->itemStruct.size()) >= GetBentoPartsItemLimit(part);
}

bool Bento::HasItems() const {
    return std::any_of(bentoPartsItemsList_.begin(), bentoPartsItemsList_.end(),
                       [](const auto& part) { return !part.itemStruct.empty(); });
}

std::int32_t Bento::GetBentoPrice() const {
    // Added up in 64 bits so that the clamp sees the true sum: two items at 1,500,000,000 make
    // 3,000,000,000, returned as 2,147,483,647.
    std::int64_t price = 0;
    for (const auto& item : GetItemsInBento()) price += item->sellPrice;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}

Json Bento::ItemNamesByPart() const {
    Json parts = Json::object();
    for (const auto& part : bentoPartsItemsList_) {
        // An empty part still gets its key, with an empty array.
        Json names = Json::array();
        for (const auto& item : part.itemStruct) names.push_back(item->itemName);
        parts[PartName(part.bentoParts)] = names;
    }
    return parts;
}

}  // namespace kb
