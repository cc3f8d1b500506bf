/*
 * Drives UnlockRequest through its two ways of paying: coins, answered by PurchaseScreen's
 * onPurchased, and a video, answered by WatchAdsScreen's onAdRewarded. The answers are raised on
 * those events by hand, so no button is pressed and no video runs. Query returning nullopt means
 * the offer can be asked for, and a value means it is refused. The dialogs have to be in the built
 * scene, with a frame run, before they count as present.
 */
#include <gtest/gtest.h>

#include "progression/PurchaseScreen.h"
#include "rewards/UnlockRequest.h"
#include "rewards/WatchAdsScreen.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

const UnlockOffer kCoins{UnlockOffer::Way::COINS, 120, "Dango", "DangoPicture"};
const UnlockOffer kVideo{UnlockOffer::Way::VIDEO, 0, "Dango", {}};

TEST(UnlockRequest, IsRefusedWithoutTheDialogItNeeds) {
    test::TestWorld w;
    EXPECT_NE(UnlockRequest::Query(kCoins), std::nullopt);
    EXPECT_NE(UnlockRequest::Query(kVideo), std::nullopt);
    int granted = 0;
    UnlockRequest request;
    // Asked while no dialog exists, this must not wait for one: the answer raised further down,
    // once WatchAdsScreen is there, must find no callback.
    request.Ask(kVideo, [&] { ++granted; });
    w.root().CreateChild("shop").AddComponent<PurchaseScreen>();
    w.scene().Build();
    w.Frames(1);
    EXPECT_EQ(UnlockRequest::Query(kCoins), std::nullopt);
    EXPECT_NE(UnlockRequest::Query(kVideo), std::nullopt);
    w.root().CreateChild("offer").AddComponent<WatchAdsScreen>();
    w.scene().Build();
    w.Frames(1);
    EXPECT_EQ(UnlockRequest::Query(kVideo), std::nullopt);
    WatchAdsScreen::Instance->onAdRewarded.Raise(nullptr, {true});
    EXPECT_EQ(granted, 0) << "a request never made is never granted";
}

// Each way: the first answer settles the request, and only a yes grants it.
TEST(UnlockRequest, TheFirstAnswerSettlesItAndOnlyAYesGrants) {
    test::TestWorld w;
    auto& shop = w.root().CreateChild("shop").AddComponent<PurchaseScreen>();
    auto& offer = w.root().CreateChild("offer").AddComponent<WatchAdsScreen>();
    w.scene().Build();
    w.Frames(1);
    struct Case {
        UnlockOffer offer;
        std::function<void(bool)> answer;
    };
    for (const Case& c :
         {Case{kCoins, [&](bool yes) { shop.onPurchased.Raise(nullptr, {yes}); }},
          Case{kVideo, [&](bool yes) { offer.onAdRewarded.Raise(nullptr, {yes}); }}}) {
        int granted = 0;
        UnlockRequest request;
        request.Ask(c.offer, [&] { ++granted; });
        c.answer(false);
        c.answer(true);
        EXPECT_EQ(granted, 0) << "a no settles the request";
        // The same request object asks again, so a settled request must be reusable. The yes after
        // this one counts once, and the repeated yes finds nothing left to grant.
        request.Ask(c.offer, [&] { ++granted; });
        c.answer(true);
        c.answer(true);
        EXPECT_EQ(granted, 1);
    }
}

}  // namespace
}  // namespace kb
