/*
 * Puts the video offer on screen and turns its outcome into one onAdRewarded notice for those
 * waiting. Asking stores the reward's name and shows the dialog; Purchase then plays a video
 * through the game manager's AdsInitializer, and the service's reward notice becomes a true
 * answer. CancelPurchase gives a false one.
 */
#include "rewards/WatchAdsScreen.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "rewards/AdService.h"
#include "rewards/AdsInitializer.h"
#include "rewards/RewardedAd.h"

namespace kb {

void WatchAdsScreen::Awake() {
    RegisterInstance(this);
}

void WatchAdsScreen::Start() {
    if (yesButton) yesButton->onClick.AddListener([this] { Purchase(); });
    if (noButton) noButton->onClick.AddListener([this] { CancelPurchase(); });
}

void WatchAdsScreen::OnEnable() {
    translated_ = OnTranslationUpdated([this] { UpdateText(); });
}

RewardedAd* WatchAdsScreen::Videos() const {
    auto* gm = GameManager::Instance;
    return gm && gm->AdsInitializer ? gm->AdsInitializer->rewardedAd : nullptr;
}

void WatchAdsScreen::AskPurchase() {
    // The empty name clears the one from an earlier request, which brings back the general
    // description.
    AskPurchaseOf({});
}

void WatchAdsScreen::AskPurchaseOf(const std::string& reward) {
    reward_ = reward;
    UpdateText();
    EnableADsScreen(true);
}

void WatchAdsScreen::EnableADsScreen(bool value) {
    if (showAdScreen) showAdScreen->SetActive(value);
}

void WatchAdsScreen::Purchase() {
    RewardedAd* videos = Videos();
    if (!videos) {
        Log::Warning("The video offer has no rewarded videos: no AdsInitializer in the scene");
        return;
    }
    // Subscribes at the first purchase and keeps that subscription, so pressing yes again does not
    // answer a single reward twice.
    if (!rewardedNotice_.active() && videos->service())
        rewardedNotice_ = videos->service()->onAdRewarded.Subscribe(
            [this](Component*, const AdService::Rewarded&) {
                onAdRewarded.Raise(this, {true});
                EnableADsScreen(false);
            });
    // If the show fails no answer is raised: the dialog stays open and the requests stay pending
    // until a later video or a cancel.
    videos->ShowAd();
}

void WatchAdsScreen::CancelPurchase() {
    onAdRewarded.Raise(this, {false});
    EnableADsScreen(false);
}

void WatchAdsScreen::UpdateText() {
    SetLabels({{title, &GameText::watchADsTextTitle},
               {description, &GameText::watchADsTextDescription},
               {ButtonCaption(yesButton), &GameText::watchADsTextButton},
               {ButtonCaption(noButton), &GameText::cancelText}});
    // Runs after SetLabels to replace the general description, and reads reward_ so that a
    // language change keeps the named reward.
    if (!reward_.empty()) SetLabel(description, Translate("watchADsRewardText", {reward_}));
}

void WatchAdsScreen::ReportState(Json& state) const {
    Json& ads = state["ads"];
    ads["dialog"] = showAdScreen && showAdScreen->activeInHierarchy();
    ads["pending"] = onAdRewarded.size();
}

}  // namespace kb
