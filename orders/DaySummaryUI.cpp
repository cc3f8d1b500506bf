/*
 * Gathers a day's results and writes them to the end-of-day screen. The order handler's counts run
 * on across days, so a snapshot taken as the day opens is subtracted at its end. The END state
 * fills the screen through ShowDay, and a bento sale that comes after it fills the screen again
 * with the sale included.
 */
#include "orders/DaySummaryUI.h"

#include <cmath>
#include <string>

#include "effects/PlayAudio.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "orders/OrderHandler.h"

namespace kb {

namespace {
std::string Signed(std::int32_t value) {
    // Zero counts as positive: 12 gives "+12", 0 gives "+0", and -5 keeps its own minus sign.
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(0, 1, '+');
    return text;
}
}  // namespace

void DaySummaryUI::Start() {
    if (auto* gm = GameManager::Instance)
        stateChanged_ = gm->onGameStateChanged.Subscribe(
            [this](Component*, const GameManager::GameStateChanged& e) {
                using State = GameManager::GameState;
                // BEGGINING can come again within a day, so only the first one since STOPPED takes
                // the snapshot; dayOpen_ stays true through END until the shop stops.
                if (e.state == State::BEGGINING && !dayOpen_) {
                    dayStart_ = RunCounts();
                    sold_ = 0;
                }
                ended_ = e.state == State::END;
                if (ended_) ShowDay();
                dayOpen_ = e.state != State::STOPPED;
            });
    // The sale and the screen come at the same state change, in either order.
    if (auto* gm = GameManager::Instance)
        bentoSold_ = gm->onBentoSold.Subscribe([this](Component*, const GameManager::BentoSold& e) {
            sold_ += e.price;
            if (ended_) ShowDay();
        });
    translated_ = OnTranslationUpdated([this] { UpdateTexts(); });
}

DaySummaryUI::Counts DaySummaryUI::RunCounts() const {
    auto* gm = GameManager::Instance;
    const OrderHandler* orders = gm ? gm->orderHandler : nullptr;
    if (!orders) return {};
    // A wrong order counts as missed, together with the failed ones.
    return {orders->ordersCompleted, orders->ordersFailed + orders->ordersWrong};
}

void DaySummaryUI::ShowDay() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    Counts now = RunCounts();
    GameManager::Payout payout = gm->DayPayout();
    // With 9 served at the day's opening and 12 now, the screen shows 3.
    SetLabel(servedText, std::to_string(now.served - dayStart_.served));
    SetLabel(missedText, std::to_string(now.missed - dayStart_.missed));
    SetLabel(takingsText, std::to_string(gm->dayMoney));
    // The bonus must be worked out before the sale is added to the payout below. With takings of
    // 100, a payout of 120 and a sale of 30, the bonus reads "+20" and the count-up ends at 150.
    SetLabel(bonusText, Signed(payout.money - gm->dayMoney));
    SetLabel(xpText, Signed(payout.xp));
    SetLabel(soldText, Signed(sold_));
    if (soldText && soldText->node().parent()) soldText->node().parent()->SetActive(sold_ != 0);
    payout.money += sold_;
    if (!payoutText) return;
    Text* label = payoutText;
    float total = static_cast<float>(payout.money);
    auto& tweens = scene().tweens();
    // ShowDay can run twice for one day, and a count-up left from the first run would write to the
    // same label as the new one.
    tweens.CancelAll(&label->node());
    SetLabel(label, "0");
    auto id = tweens.Value(
        &label->node(), 0, total, countUpSeconds,
        [label](float v) {
            label->text = std::to_string(static_cast<std::int32_t>(std::lround(v)));
        },
        Ease::OutCubic);
    tweens.SetRealTime(id).OnComplete(id, [label, payout] {
        // Writes the exact integer at the end, as the tween counts in float, which cannot hold
        // every large whole number.
        label->text = std::to_string(payout.money);
        if (PlayAudio::Instance && payout.money != 0) PlayAudio::Instance->PlayCashSFX();
    });
}

void DaySummaryUI::UpdateTexts() {
    SetLabel(servedCaption, Translate("endDayServedText"));
    SetLabel(missedCaption, Translate("endDayMissedText"));
    SetLabel(takingsCaption, Translate("endDayTakingsText"));
    SetLabel(bonusCaption, Translate("endDayBonusText"));
    SetLabel(xpCaption, Translate("endDayXpText"));
    SetLabel(payoutCaption, Translate("endDayPayoutText"));
    SetLabel(soldCaption, Translate("endDaySoldText"));
}

}  // namespace kb
