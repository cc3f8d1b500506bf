/*
 * Drives the purchase dialog as a buyer would: ask with a price, then confirm or cancel.
 * Confirming takes the price from the wallet if the balance covers it, and either way the answer
 * goes out on one event shared by all askers. Since that event doesn't say whom it is for, an
 * asker has to leave at its first answer. The tests follow the answer, the balance, the money
 * events and which panels are open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/PlayerHandler.h"
#include "progression/PurchaseScreen.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// The purchase dialog with its two panels, a wallet, and two askers that follow the protocol:
// subscribe, ask, leave at the first answer.
struct PurchaseFixture : ::testing::Test {
    // The world comes first because the members below are nodes and components made from its root
    // as they are initialised.
    test::TestWorld w;
    GameManager& gm = w.root().CreateChild("gm").AddComponent<GameManager>();
    PlayerHandler& player = w.root().CreateChild("player").AddComponent<PlayerHandler>();
    Node& dialog = w.root().CreateChild("dialog");
    Node& notEnough = dialog.CreateChild("notEnough");
    PurchaseScreen& screen = w.root().CreateChild("screen").AddComponent<PurchaseScreen>();
    Text& name = dialog.CreateChild("name").AddComponent<Text>();
    Image& picture = dialog.CreateChild("picture").AddComponent<Image>();
    std::vector<int> balances;
    Subscription money = player.onMoneyChanged.Subscribe(
        [this](Component*, const PlayerHandler::MoneyChange& c) { balances.push_back(c.value); });

    struct Asker {
        Subscription answer;
        std::vector<bool> heard;
    };
    // Subscribing comes before asking so that no answer can be missed. The handler refers to the
    // asker, which must therefore stay alive while subscribed; it holds the subscription itself.
    void Ask(Asker& asker, int price) {
        asker.answer =
            screen.onPurchased.Subscribe([&asker](Component*, const PurchaseScreen::Purchased& e) {
                asker.answer.Reset();
                asker.heard.push_back(e.purchased);
            });
        screen.AskPurchase(price);
    }

    // The pointers are set and both panels hidden before the scene is built. The wallet is handed
    // to the game manager, not to the dialog. Money is set only after the first frame, because the
    // player's start puts the balance at 0, and the notes of both changes are then dropped.
    void SetUp() override {
        gm.playerHandler = &player;
        screen.purchaseScreen = &dialog;
        screen.notEnoughScreen = &notEnough;
        screen.itemNameText = &name;
        screen.itemPicture = &picture;
        dialog.SetActive(false);
        notEnough.SetActive(false);
        w.scene().Build();
        w.Frames(1);
        player.SetMoney(100);
        balances.clear();
    }
};

TEST_F(PurchaseFixture, CancelAnswersNoAndClosesWithoutTouchingTheWallet) {
    Asker asker;
    Ask(asker, 30);
    ASSERT_TRUE(dialog.activeSelf());
    screen.CancelPurchase();
    EXPECT_EQ(asker.heard, std::vector<bool>{false});
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(notEnough.activeSelf());
    EXPECT_EQ(player.GetMoney(), 100);
    EXPECT_TRUE(balances.empty());
}

TEST_F(PurchaseFixture, PricesUpToTheBalanceSucceedAndStillRaiseTheMoneyEvent) {
    struct Case {
        int price, balanceAfter;
    };
    // The cases share one wallet and depend on their order: 100 - 0 = 100, then 100 - 100 = 0,
    // then a free item with nothing left. Even a price of 0 raises one money event.
    for (auto [price, after] : {Case{0, 100}, Case{100, 0}, Case{0, 0}}) {
        Asker asker;
        balances.clear();
        Ask(asker, price);
        screen.Purchase();
        EXPECT_EQ(asker.heard, std::vector<bool>{true}) << "price " << price;
        EXPECT_EQ(player.GetMoney(), after);
        EXPECT_EQ(balances, std::vector<int>{after}) << "price " << price;
        EXPECT_FALSE(dialog.activeSelf());
    }
}

// 150 is more than the 100 held, so the answer is no and the balance stays. The later purchase of
// 40 leaves 60, and the first asker's list must still hold its single no.
TEST_F(PurchaseFixture, ARefusedAskerNoLongerReactsToAnotherAskersPurchase) {
    Asker poor, later;
    Ask(poor, 150);
    screen.Purchase();
    EXPECT_EQ(poor.heard, std::vector<bool>{false});
    EXPECT_TRUE(notEnough.activeSelf()) << "the not-enough panel opens over the dialog";
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(player.GetMoney(), 100);
    notEnough.SetActive(false);
    Ask(later, 40);
    screen.Purchase();
    EXPECT_EQ(later.heard, std::vector<bool>{true});
    EXPECT_EQ(poor.heard, std::vector<bool>{false}) << "the refused asker has left";
    EXPECT_EQ(player.GetMoney(), 60);
}

// Both ways of asking use the same text and picture, so asking by price alone has to clear the
// name and hide the picture left by the asker before.
TEST_F(PurchaseFixture, TheDialogNamesWhatIsBoughtOnlyForTheAskerThatSaysSo) {
    screen.AskPurchaseOf(140, "Senbei", "SenbeiSprite");
    EXPECT_EQ(name.text, "Senbei");
    EXPECT_EQ(picture.sprite, "SenbeiSprite");
    EXPECT_TRUE(picture.node().activeSelf());
    screen.CancelPurchase();
    screen.AskPurchase(60);
    EXPECT_EQ(screen.itemPrice, 60);
    EXPECT_EQ(name.text, "") << "a later asker without a name shows none";
    EXPECT_FALSE(picture.node().activeSelf());
}

}  // namespace
}  // namespace kb
