#pragma once

#include <cstdint>

#include "core/GameManager.h"

namespace kb {

class Text;

// The figures of the end-of-day screen: orders served and missed, the takings, the bonus, the
// experience, a relaxed bento sold at the day's end, and the payout, which counts up from 0 as
// the screen opens and holds all the money the day's end brings.
class DaySummaryUI : public Component {
public:
    Text* servedText = nullptr;  // scene-set value labels
    Text* missedText = nullptr;
    Text* takingsText = nullptr;
    Text* bonusText = nullptr;
    Text* xpText = nullptr;
    Text* payoutText = nullptr;
    Text* soldText = nullptr;       // scene-set: its parent row shows only when a bento sold
    Text* servedCaption = nullptr;  // scene-set caption labels
    Text* missedCaption = nullptr;
    Text* takingsCaption = nullptr;
    Text* bonusCaption = nullptr;
    Text* xpCaption = nullptr;
    Text* payoutCaption = nullptr;
    Text* soldCaption = nullptr;
    float countUpSeconds = 1.2f;  // scene-set: real seconds the payout takes to count up

    void Start() override;

    // Fills the figures of the day that just ended and starts the payout's count-up.
    void ShowDay();

private:
    struct Counts {
        std::int32_t served = 0;
        std::int32_t missed = 0;
    };
    Counts RunCounts() const;
    void UpdateTexts();

    Counts dayStart_;  // the run's counts when the current day opened
    bool dayOpen_ = false;
    bool ended_ = false;     // the day has ended and its screen shows its figures
    std::int32_t sold_ = 0;  // the relaxed bento sold at this day's end
    Subscription stateChanged_, translated_, bentoSold_;
};

}  // namespace kb
