/*
 * Checks that a purchase request runs the buyer's step only for a yes given while it waits. The
 * dialog's answers are raised by hand on the screen's event, so neither wallet nor panels take
 * part. The screen must have been built and run for a frame before a request is accepted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progression/PurchaseRequest.h"
#include "progression/PurchaseScreen.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

const PurchaseOffer kDango{120, "Dango", "DangoPicture"};

TEST(PurchaseRequest, IsRefusedWithoutThePurchaseConfirmation) {
    test::TestWorld w;
    // The query gives a reason for refusal, or nullopt when the offer can be asked.
    EXPECT_NE(PurchaseRequest::Query(kDango), std::nullopt);
    int granted = 0;
    PurchaseRequest request;
    request.Ask(kDango, [&] { ++granted; });
    auto& screen = w.root().CreateChild("shop").AddComponent<PurchaseScreen>();
    w.scene().Build();
    w.Frames(1);
    EXPECT_EQ(PurchaseRequest::Query(kDango), std::nullopt);
    screen.onPurchased.Raise(nullptr, {true});
    EXPECT_EQ(granted, 0) << "a refused request waits for no answer";
}

// The answers the dialog gives in turn, and what the buyer's steps have run after them.
TEST(PurchaseRequest, TheFirstAnswerSettlesItAndANewRequestReplacesTheOneWaiting) {
    test::TestWorld w;
    auto& screen = w.root().CreateChild("shop").AddComponent<PurchaseScreen>();
    w.scene().Build();
    w.Frames(1);
    std::vector<int> granted;
    PurchaseRequest request;
    // The number is captured by value because the step runs after this call has returned.
    auto ask = [&](int who) { request.Ask(kDango, [&granted, who] { granted.push_back(who); }); };
    auto answer = [&](bool yes) { screen.onPurchased.Raise(nullptr, {yes}); };

    ask(1);
    answer(false);
    answer(true);
    EXPECT_EQ(granted, std::vector<int>{}) << "a no settles the request";
    ask(2);
    ask(3);
    answer(true);
    answer(true);
    EXPECT_EQ(granted, std::vector<int>{3}) << "only the last request waits, and only once";
    // A step that asks again waits for the next answer.
    request.Ask(kDango, [&] {
        granted.push_back(4);
        ask(5);
    });
    // Step 4 places request 5 while its own request is being settled; two yeses then run each step
    // once, in that order.
    answer(true);
    answer(true);
    EXPECT_EQ(granted, (std::vector<int>{3, 4, 5}));
}

}  // namespace
}  // namespace kb
