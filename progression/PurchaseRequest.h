#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Event.h"

namespace kb {

// What the purchase confirmation puts to the player: the price in coins, what it calls the thing
// and the picture it shows.
struct PurchaseOffer {
    std::int32_t price = 0;
    std::string name;
    std::string picture;
};

// A button's request to buy one locked thing through the purchase confirmation. The dialog's
// first answer settles it; `granted` runs only when the coins were paid. A new request replaces
// the one waiting.
class PurchaseRequest {
public:
    // Why `offer` cannot be put to the player now, or nothing when it can.
    static std::optional<std::string> Query(const PurchaseOffer& offer);
    // Puts `offer` to the player, once Query has found nothing against it.
    void Execute(const PurchaseOffer& offer, std::function<void()> granted);
    // Query, then Execute; a refusal goes to the log.
    void Ask(const PurchaseOffer& offer, std::function<void()> granted);

protected:
    // Waits for the first answer `answers` raises, replacing the request waiting: leaves it then,
    // and runs `granted` when the answer's `earned` flag is set. Subscribed before the dialog is
    // asked, as every requester does.
    template <class Answer>
    void AwaitAnswer(Event<Answer>& answers, bool Answer::*earned, std::function<void()> granted) {
        granted_ = std::move(granted);
        answer_ = answers.Subscribe(
            [this, earned](Component*, const Answer& answer) { Settle(answer.*earned); });
    }

private:
    void Settle(bool earned);

    std::function<void()> granted_;
    Subscription answer_;
};

}  // namespace kb
