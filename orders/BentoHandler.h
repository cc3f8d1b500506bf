#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "records/Enumerations.h"
#include "records/ItemSOBuilder.h"

namespace kb {

using ItemRef = std::shared_ptr<ItemSOBuilder>;

// The bento being filled during an order: one list of items per part, each bounded by its limit.
class BentoHandler : public Component, public StateReporter {
public:
    using BentoParts = kb::BentoParts;

    struct BentoPartsItemsStruct {
        BentoParts bentoParts = BentoParts::Carbs;
        std::vector<ItemRef> itemStruct;
    };
    struct ItemAddedEvent {
        ItemRef item;
    };
    struct ItemRemovedEvent {
        ItemRef item;
    };

    std::int32_t carbsLimt = 0;  // scene-set
    std::int32_t proteinLimt = 0;
    std::int32_t vegetablesLimt = 0;
    std::int32_t drinkLimt = 0;
    std::map<BentoParts, std::int32_t> bentoPartsLimits;
    std::vector<BentoPartsItemsStruct> bentoPartsItemsList;

    Event<ItemAddedEvent> onItemAddedEvent;
    Event<ItemRemovedEvent> onItemRemovedEvent;
    Event<EmptyRecord> onBentoClearedEvent;

    void Start() override;

    void AddItemToPart(const ItemRef& item);
    void RemoveItemOfPart(const ItemRef& item);
    std::vector<ItemRef> GetItemsInBento() const;
    std::int32_t GetBentoPartsItemLimit(BentoParts part) const;
    void ClearBento();

    void ReportState(Json& state) const override;

private:
    BentoPartsItemsStruct* Compartment(BentoParts part);
    Subscription orderFailed_;
};

}  // namespace kb
