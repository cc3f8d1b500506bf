/*
 * Asks the ad screen for a video worth a given number of coins, holds that amount while the answer
 * is pending, and pays it to the player only when the answer says rewarded.
 */
#include "rewards/WatchToGetCoins.h"

#include "core/GameManager.h"
#include "effects/Toast.h"
#include "i18n/TranslatedLabels.h"
#include "progression/PlayerHandler.h"
#include "rewards/WatchAdsScreen.h"

namespace kb {

void WatchToGetCoins::WatchAd(std::int32_t rewardAmmount) {
    auto* offer = WatchAdsScreen::Instance;
    if (!offer) return;
    reward = rewardAmmount;
    // Subscribed before asking, so an answer raised during the request still finds its listener.
    answer_ =
        offer->onAdRewarded.Subscribe([this](Component*, const WatchAdsScreen::AdRewarded& e) {
            answer_.Reset();
            auto* gm = GameManager::Instance;
            if (e.rewarded && gm && gm->playerHandler) {
                gm->playerHandler->AddMoney(reward);
                if (toast) toast->Show(Translate("coinsEarnedText", {std::to_string(reward)}));
            }
            reward = 0;
        });
    offer->AskPurchaseOf(Translate("coinsRewardText", {std::to_string(rewardAmmount)}));
}

void WatchToGetCoins::ReportState(Json& state) const {
    state["ads"]["coinsPromised"] = reward;
}

}  // namespace kb
