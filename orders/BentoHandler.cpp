/*
 * Wraps the bento's contents with events, so that listeners learn of each change. Items go through
 * the Bento, whose answer decides whether an event is raised; until Start has given it the part
 * limits, it is a default one.
 */
#include "orders/BentoHandler.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "orders/OrderHandler.h"

namespace kb {

void BentoHandler::Start() {
    bento_ = Bento({{BentoParts::Carbs, carbsLimt},
                    {BentoParts::Protein, proteinLimt},
                    {BentoParts::Vegetables, vegetablesLimt},
                    {BentoParts::Drink, drinkLimt}});
    auto* gm = GameManager::Instance;
    // A failed order empties the bento through the same ClearBento as a delivery does, so
    // listeners get the cleared event in both cases.
    if (gm && gm->orderHandler)
        orderFailed_ = gm->orderHandler->onOrderFailed.Subscribe(
            [this](Component*, const EmptyRecord&) { ClearBento(); });
}

void BentoHandler::AddItemToPart(const ItemRef& item) {
    if (bento_.AddItemToPart(item)) onItemAddedEvent.Raise(this, {item});
}

void BentoHandler::RemoveItemOfPart(const ItemRef& item) {
    if (bento_.RemoveItemOfPart(item)) onItemRemovedEvent.Raise(this, {item});
}

void BentoHandler::ClearBento() {
    Log::Info("Clear bento");
    bento_.ClearBento();
    onBentoClearedEvent.Raise(this, {});
}

void BentoHandler::ReportState(Json& state) const {
    state["bento"] = bento_.ItemNamesByPart();
}

}  // namespace kb
