#include "rewards/UnlockRequest.h"

#include <utility>

#include "engine/Log.h"
#include "progression/PurchaseScreen.h"
#include "rewards/WatchAdsScreen.h"

namespace kb {

std::optional<std::string> UnlockRequest::Query(const UnlockOffer& offer) {
    if (offer.way == UnlockOffer::Way::COINS && !PurchaseScreen::Instance)
        return "no purchase confirmation in the scene to buy " + offer.name;
    if (offer.way == UnlockOffer::Way::VIDEO && !WatchAdsScreen::Instance)
        return "no video offer in the scene to earn " + offer.name;
    return std::nullopt;
}

void UnlockRequest::Execute(const UnlockOffer& offer, std::function<void()> granted) {
    granted_ = std::move(granted);
    // Subscribed before asking and left at the first answer, as every requester does.
    if (offer.way == UnlockOffer::Way::COINS) {
        PurchaseScreen& screen = *PurchaseScreen::Instance;
        answer_ = screen.onPurchased.Subscribe(
            [this](Component*, const PurchaseScreen::Purchased& e) { Settle(e.purchased); });
        screen.AskPurchaseOf(offer.price, offer.name, offer.picture);
        return;
    }
    WatchAdsScreen& screen = *WatchAdsScreen::Instance;
    answer_ = screen.onAdRewarded.Subscribe(
        [this](Component*, const WatchAdsScreen::AdRewarded& e) { Settle(e.rewarded); });
    screen.AskPurchaseOf(offer.name);
}

void UnlockRequest::Settle(bool earned) {
    // Taken before leaving: what it runs may ask again.
    auto granted = std::exchange(granted_, {});
    answer_.Reset();
    if (earned && granted) granted();
}

void UnlockRequest::Ask(const UnlockOffer& offer, std::function<void()> granted) {
    if (auto refusal = Query(offer)) return Log::Info(*refusal);
    Execute(offer, std::move(granted));
}

}  // namespace kb
