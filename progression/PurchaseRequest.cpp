/*
 * Turns the first answer of the shared PurchaseScreen into at most one run of a stored callback:
 * Execute subscribes and opens the dialog, and Settle unsubscribes before it runs the callback.
 */
#include "progression/PurchaseRequest.h"

#include "engine/Log.h"
#include "progression/PurchaseScreen.h"

namespace kb {

std::optional<std::string> PurchaseRequest::Query(const PurchaseOffer& offer) {
    if (!PurchaseScreen::Instance)
        return "no purchase confirmation in the scene to buy " + offer.name;
    return std::nullopt;
}

void PurchaseRequest::Execute(const PurchaseOffer& offer, std::function<void()> granted) {
    PurchaseScreen& screen = *PurchaseScreen::Instance;
    AwaitAnswer(screen.onPurchased, &PurchaseScreen::Purchased::purchased, std::move(granted));
    screen.AskPurchaseOf(offer.price, offer.name, offer.picture);
}

void PurchaseRequest::Ask(const PurchaseOffer& offer, std::function<void()> granted) {
    if (auto refusal = Query(offer)) return Log::Info(*refusal);
    Execute(offer, std::move(granted));
}

void PurchaseRequest::Settle(bool earned) {
    // Taken before leaving: what it runs may ask again.
    auto granted = std::exchange(granted_, {});
    // Must come before granted runs, because a new request made inside it stores its own
    // subscription here, which a later Reset would drop.
    answer_.Reset();
    if (earned && granted) granted();
}

}  // namespace kb
