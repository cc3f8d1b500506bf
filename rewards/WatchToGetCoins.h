#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"

namespace kb {

// Turns a watched video into coins: the watch-for-coins control asks the offer for its amount.
class Toast;

class WatchToGetCoins : public Component, public StateReporter {
public:
    Toast* toast = nullptr;   // scene-set, may be absent: says what the video earned
    std::int32_t reward = 0;  // the coins promised for the pending request; 0 when none

    // Bound to a control whose argument is the amount.
    void WatchAd(std::int32_t rewardAmmount);

    void ReportState(Json& state) const override;

private:
    Subscription answer_;
};

}  // namespace kb
