#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "progression/PurchaseRequest.h"

namespace kb {

// How a locked thing is earned: paid in coins through the purchase confirmation, or by watching a
// rewarded video through the video offer.
struct UnlockOffer {
    enum class Way { COINS, VIDEO };

    Way way = Way::COINS;
    std::int32_t price = 0;  // coins, for Way::COINS
    std::string name;        // what the dialog calls it
    std::string picture;     // shown by the purchase confirmation
};

// A button's request to earn one locked thing: the purchase request, which a video may settle too.
// The dialog's first answer settles it; `granted` runs only when the coins were paid or the video
// watched. A new request replaces the one waiting, whichever way either asks.
class UnlockRequest : private PurchaseRequest {
public:
    // Why `offer` cannot be put to the player now, or nothing when it can.
    static std::optional<std::string> Query(const UnlockOffer& offer);
    // Puts `offer` to the player, once Query has found nothing against it.
    void Execute(const UnlockOffer& offer, std::function<void()> granted);
    // Query, then Execute; a refusal goes to the log.
    void Ask(const UnlockOffer& offer, std::function<void()> granted);
};

}  // namespace kb
