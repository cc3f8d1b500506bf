#pragma once

#include "bento/Bento.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"

namespace kb {

// The bento being filled during an order, within the scene-set part limits; announces every
// item put in or taken out and every emptying, and is emptied when an order fails.
class BentoHandler : public Component, public StateReporter {
public:
    struct ItemAddedEvent {
        ItemRef item;
    };
    struct ItemRemovedEvent {
        ItemRef item;
    };

    std::int32_t carbsLimt = 0;  // scene-set, read once when the bento starts
    std::int32_t proteinLimt = 0;
    std::int32_t vegetablesLimt = 0;
    std::int32_t drinkLimt = 0;

    Event<ItemAddedEvent> onItemAddedEvent;
    Event<ItemRemovedEvent> onItemRemovedEvent;
    Event<EmptyRecord> onBentoClearedEvent;

    void Start() override;

    // Puts the item in and announces it, unless its part is full.
    void AddItemToPart(const ItemRef& item);
    // Takes one item of that name out and announces it, when there is one.
    void RemoveItemOfPart(const ItemRef& item);
    // Every item, part by part, each part in the order its items were put in.
    std::vector<ItemRef> GetItemsInBento() const { return bento_.GetItemsInBento(); }
    // The limit of a part, 0 for a part without one.
    std::int32_t GetBentoPartsItemLimit(BentoParts part) const {
        return bento_.GetBentoPartsItemLimit(part);
    }
    // Empties the bento and announces it, also when it was empty.
    void ClearBento();

    void ReportState(Json& state) const override;

private:
    Bento bento_;
    Subscription orderFailed_;
};

}  // namespace kb
