/*
 * Gives the reward components the names by which scene files create them, set their fields and
 * bind their methods. Members that are not listed here get their values in code, from the
 * settings, from components on the same node or from events.
 */
#include "rewards/RewardsComponents.h"

#include "effects/Toast.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "rewards/AdService.h"
#include "rewards/AdsInitializer.h"
#include "rewards/NewsScreenHandler.h"
#include "rewards/OpenLink.h"
#include "rewards/RateUs.h"
#include "rewards/RewardedAd.h"
#include "rewards/WatchAdsScreen.h"
#include "rewards/WatchToGetCoins.h"

namespace kb {

// The strings are what scene files refer to, so a member can be renamed in C++ as long as its
// string stays the same.
void RegisterRewardsComponents(ComponentRegistry& r) {
    r.Register<AdService>("AdService")
        .Field("breakCard", &AdService::breakCard)
        .Field("titleText", &AdService::titleText)
        .Field("tipText", &AdService::tipText)
        .Field("progressFill", &AdService::progressFill)
        .Field("countdownText", &AdService::countdownText)
        .Field("titleKey", &AdService::titleKey)
        .Field("tipKeys", &AdService::tipKeys)
        .Method("Click", &AdService::Click);
    // Has no fields: the key comes from the settings, and the AdService and RewardedAd are looked
    // up on the component's own node, so all three belong on one object.
    r.Register<AdsInitializer>("AdsInitializer");
    r.Register<RewardedAd>("RewardedAd").Field("musicClip", &RewardedAd::musicClip);
    // Start already connects yesButton to Purchase and noButton to CancelPurchase, so binding
    // those buttons to the same methods in a scene would run them twice per click. AskPurchaseOf
    // is not listed; UnlockRequest calls it from code.
    r.Register<WatchAdsScreen>("WatchAdsScreen")
        .Field("showAdScreen", &WatchAdsScreen::showAdScreen)
        .Field("title", &WatchAdsScreen::title)
        .Field("description", &WatchAdsScreen::description)
        .Field("yesButton", &WatchAdsScreen::yesButton)
        .Field("noButton", &WatchAdsScreen::noButton)
        .Method("AskPurchase", &WatchAdsScreen::AskPurchase)
        .Method("Purchase", &WatchAdsScreen::Purchase)
        .Method("CancelPurchase", &WatchAdsScreen::CancelPurchase);
    r.Register<WatchToGetCoins>("WatchToGetCoins")
        .Field("toast", &WatchToGetCoins::toast)
        .Method("WatchAd", &WatchToGetCoins::WatchAd);
    // showingLevel is left out because the level-up and begin-day notices drive it during play.
    r.Register<RateUs>("RateUs")
        .Field("chanceToOpenRateUsWindow", &RateUs::chanceToOpenRateUsWindow)
        .Field("objectToUnlock", &RateUs::objectToUnlock)
        .Field("rateUsWindow", &RateUs::rateUsWindow)
        .Field("toast", &RateUs::toast)
        .Field("goRate", &RateUs::goRate)
        .Field("rateUsTitleText", &RateUs::rateUsTitleText)
        .Field("rateUsDescriptionText", &RateUs::rateUsDescriptionText)
        .Field("rateUsSureText", &RateUs::rateUsSureText)
        .Field("rateUsCancelText", &RateUs::rateUsCancelText)
        .Field("rateUsNewFoodText", &RateUs::rateUsNewFoodText)
        .Method("RateButton", &RateUs::RateButton);
    // SetDontShowAgain has to be bound in the scene, since NewsScreenHandler adds no listener to
    // its toggle.
    r.Register<NewsScreenHandler>("NewsScreenHandler")
        .Field("newsScreen", &NewsScreenHandler::newsScreen)
        .Field("dontShowAgain_Toggle", &NewsScreenHandler::dontShowAgain_Toggle)
        .Field("newsTitle", &NewsScreenHandler::newsTitle)
        .Field("newsBody", &NewsScreenHandler::newsBody)
        .Field("dontShowAgainLabel", &NewsScreenHandler::dontShowAgainLabel)
        .Field("closeLabel", &NewsScreenHandler::closeLabel)
        .Method("SetDontShowAgain", &NewsScreenHandler::SetDontShowAgain);
    // OpenTheLink needs its address from the scene's binding, while OpenPrivacyPolicy takes no
    // argument and reads its setting.
    r.Register<OpenLink>("OpenLink")
        .Method("OpenTheLink", &OpenLink::OpenTheLink)
        .Method("OpenPrivacyPolicy", &OpenLink::OpenPrivacyPolicy);
}

}  // namespace kb
