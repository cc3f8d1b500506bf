#include "orders/BentoHandler.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "orders/OrderHandler.h"

namespace kb {

namespace {
constexpr BentoParts kParts[] = {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables,
                                 BentoParts::Drink};
constexpr const char* kPartNames[] = {"Carbs", "Protein", "Vegetables", "Drink"};
}  // namespace

void BentoHandler::Start() {
    bentoPartsLimits = {{BentoParts::Carbs, carbsLimt},
                        {BentoParts::Protein, proteinLimt},
                        {BentoParts::Vegetables, vegetablesLimt},
                        {BentoParts::Drink, drinkLimt}};
    bentoPartsItemsList.clear();
    for (BentoParts part : kParts) bentoPartsItemsList.push_back({part, {}});
    auto* gm = GameManager::Instance;
    if (gm && gm->orderHandler)
        orderFailed_ = gm->orderHandler->onOrderFailed.Subscribe(
            [this](Component*, const EmptyRecord&) { ClearBento(); });
}

BentoHandler::BentoPartsItemsStruct* BentoHandler::Compartment(BentoParts part) {
    for (auto& c : bentoPartsItemsList)
        if (c.bentoParts == part) return &c;
    return nullptr;
}

void BentoHandler::AddItemToPart(const ItemRef& item) {
    if (!item) return;
    auto* compartment = Compartment(item->bentoCategory);
    if (!compartment || static_cast<std::int32_t>(compartment->itemStruct.size()) >=
                            GetBentoPartsItemLimit(item->bentoCategory))
        return;
    compartment->itemStruct.push_back(item);
    onItemAddedEvent.Raise(this, {item});
}

void BentoHandler::RemoveItemOfPart(const ItemRef& item) {
    if (!item) return;
    auto* compartment = Compartment(item->bentoCategory);
    if (!compartment) return;
    auto& items = compartment->itemStruct;
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemRef& i) { return i->itemName == item->itemName; });
    if (it == items.end()) return;
    items.erase(it);
    onItemRemovedEvent.Raise(this, {item});
}

std::vector<ItemRef> BentoHandler::GetItemsInBento() const {
    std::vector<ItemRef> all;
    for (const auto& c : bentoPartsItemsList)
        all.insert(all.end(), c.itemStruct.begin(), c.itemStruct.end());
    return all;
}

std::int32_t BentoHandler::GetBentoPartsItemLimit(BentoParts part) const {
    auto it = bentoPartsLimits.find(part);
    return it == bentoPartsLimits.end() ? 0 : it->second;
}

void BentoHandler::ClearBento() {
    Log::Info("Clear bento");
    for (auto& c : bentoPartsItemsList) c.itemStruct.clear();
    onBentoClearedEvent.Raise(this, {});
}

void BentoHandler::ReportState(Json& state) const {
    Json bento = Json::object();
    for (const auto& c : bentoPartsItemsList) {
        Json names = Json::array();
        for (const auto& item : c.itemStruct) names.push_back(item->itemName);
        bento[kPartNames[static_cast<int>(c.bentoParts)]] = names;
    }
    state["bento"] = bento;
}

}  // namespace kb
