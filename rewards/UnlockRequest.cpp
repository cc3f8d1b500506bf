/*
 * Sends an offer down one of two paths: coin offers go to PurchaseRequest whole, and video offers
 * go to the WatchAdsScreen instance, whose answer decides whether `granted` runs.
 */
#include "rewards/UnlockRequest.h"

#include <utility>

#include "engine/Log.h"
#include "rewards/WatchAdsScreen.h"

namespace kb {

namespace {
PurchaseOffer Purchase(const UnlockOffer& offer) {
    return {offer.price, offer.name, offer.picture};
}
}  // namespace

std::optional<std::string> UnlockRequest::Query(const UnlockOffer& offer) {
    if (offer.way == UnlockOffer::Way::COINS) return PurchaseRequest::Query(Purchase(offer));
    if (!WatchAdsScreen::Instance) return "no video offer in the scene to earn " + offer.name;
    return std::nullopt;
}

void UnlockRequest::Execute(const UnlockOffer& offer, std::function<void()> granted) {
    if (offer.way == UnlockOffer::Way::COINS)
        return PurchaseRequest::Execute(Purchase(offer), std::move(granted));
    // Dereferenced without a test, so Query must have found the instance first, as Ask makes sure.
    WatchAdsScreen& screen = *WatchAdsScreen::Instance;
    // Waiting starts before the dialog is asked, so its answer finds the request already
    // subscribed.
    AwaitAnswer(screen.onAdRewarded, &WatchAdsScreen::AdRewarded::rewarded, std::move(granted));
    screen.AskPurchaseOf(offer.name);
}

void UnlockRequest::Ask(const UnlockOffer& offer, std::function<void()> granted) {
    if (auto refusal = Query(offer)) return Log::Info(*refusal);
    Execute(offer, std::move(granted));
}

}  // namespace kb
