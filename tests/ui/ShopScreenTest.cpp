/*
 * Plays the shipped shop scene as a player would: controls are tapped by their node path,
 * simulated time passes, and labels, sprites and visibility are compared with the state held by
 * the game's handlers. Start comes first in the tests of that scene, except in one that loads it
 * by hand; GalleryFixture calls it in SetUp. Where playing would take long, a test sets timers,
 * money, level or an order directly and checks that the screen follows. The queue test needs only
 * a bare world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "administrators/AdministratorHandlerUI.h"
#include "app/Inspect.h"
#include "app/Tap.h"
#include "core/EndGameNotificationsDisableCheck.h"
#include "core/EndGameNotificationsQueue.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "orders/BentoHandler.h"
#include "orders/OrderHandler.h"
#include "orders/OrderHandlerUI.h"
#include "orders/OrderSlot.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"
#include "services/TakeScreenshot.h"
#include "support/GameSceneFixture.h"

namespace kb {
namespace {

using test::GameSceneFixture;

// The choice is stored at once, but the label read 1 s after the tap is not yet Italian, and 0.6 s
// later it is. The label belongs to the start-of-day window, which this test does not open, so
// hidden labels must be translated too.
TEST_F(GameSceneFixture, FirstStartAsksForALanguageAndLabelsFollowTwoSecondsLater) {
    Start();
    EXPECT_TRUE(Shown("Canvas/LanguageWindow"));
    ASSERT_TRUE(Tap("Canvas/LanguageWindow/Panel/Italian"));
    EXPECT_EQ(w.engine().prefs().GetString("CurrentLanguage"), "Italian");
    w.Seconds(1);
    std::string before = Label("Canvas/StartDayWindow/Panel/Go/Label");
    w.Seconds(0.6);
    std::string italian = TranslationHandler::Instance->gameText.letsGoText;
    EXPECT_NE(before, italian);
    EXPECT_EQ(Label("Canvas/StartDayWindow/Panel/Go/Label"), italian);
    EXPECT_EQ(Label("Canvas/SignHolder/Sign/Caption/Label"),
              TranslationHandler::Instance->gameText.closedText);
    EXPECT_TRUE(Tap("Canvas/LanguageWindow/Panel/Close"));
    EXPECT_FALSE(Shown("Canvas/LanguageWindow"));
}

TEST_F(GameSceneFixture, TheLanguageWindowShowsItIsBusyAndMarksTheLanguageInUse) {
    Start();
    // Sprites are compared with each other and not with a picture's name: equal sprites mean
    // neither language is marked. English and Italian serve as the unmarked pair before and after
    // Spanish is chosen.
    auto look = [&](const char* language) {
        return At(std::string("Canvas/LanguageWindow/Panel/") + language)
            .GetComponent<Image>()
            ->sprite;
    };
    EXPECT_EQ(look("English"), look("Italian")) << "nothing is marked before a choice";
    EXPECT_FALSE(Shown("Canvas/LanguageWindow/Panel/Busy"));
    ASSERT_TRUE(Tap("Canvas/LanguageWindow/Panel/Spanish"));
    EXPECT_TRUE(Shown("Canvas/LanguageWindow/Panel/Busy")) << "while the texts load";
    w.Seconds(1.6);
    EXPECT_FALSE(Shown("Canvas/LanguageWindow/Panel/Busy"));
    EXPECT_NE(look("Spanish"), look("English"));
    EXPECT_EQ(look("English"), look("Italian"));
}

TEST_F(GameSceneFixture, WindowsFirstOpenedAfterTheLanguageWasChosenSpeakIt) {
    Start("Italian");
    // Lets the stored language take hold before either window has been opened, so a label that is
    // right only if its window was open during the change would fail below.
    w.Seconds(2);
    const auto& text = TranslationHandler::Instance->gameText;
    ASSERT_TRUE(Tap("Canvas/SideMenu/Settings"));
    EXPECT_EQ(Label("Canvas/SettingsWindow/Panel/Title"), text.configurationWindowTitleText);
    EXPECT_EQ(Label("Canvas/SettingsWindow/Panel/Language/Label"), text.cWChangeLanguageText);
    ASSERT_TRUE(Tap("Canvas/SettingsWindow/Panel/Close"));
    ASSERT_TRUE(Tap("Canvas/SideMenu/Administrators"));
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Oburo"));
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Details/Back/Label"), "Indietro");
}

TEST_F(GameSceneFixture, TheMuteButtonSaysWhatATapWillDoAndLooksTheState) {
    Start("English");
    w.Seconds(2);
    ASSERT_TRUE(Tap("Canvas/SideMenu/Settings"));
    const std::string mute = "Canvas/SettingsWindow/Panel/Mute";
    // Taken while the sound is on, as the sprite to come back to. The label names the next action
    // and the picture the present state, so two taps must restore both.
    std::string soundOn = At(mute).GetComponent<Image>()->sprite;
    EXPECT_EQ(Label(mute + "/Label"), "Mute sound");
    ASSERT_TRUE(Tap(mute));
    EXPECT_EQ(Label(mute + "/Label"), "Unmute sound");
    EXPECT_NE(At(mute).GetComponent<Image>()->sprite, soundOn);
    ASSERT_TRUE(Tap(mute));
    EXPECT_EQ(Label(mute + "/Label"), "Mute sound");
    EXPECT_EQ(At(mute).GetComponent<Image>()->sprite, soundOn);
}

TEST_F(GameSceneFixture, AStoredLanguageIsAppliedAtStartWithoutTheWindow) {
    Start("Spanish");
    w.Seconds(1);
    EXPECT_FALSE(Shown("Canvas/LanguageWindow"));
    EXPECT_EQ(TranslationHandler::Instance->currentTranslation, Translations::Spanish);
    EXPECT_EQ(Label("Canvas/EndDayScreen/Panel/Nice/Label"),
              TranslationHandler::Instance->gameText.niceText);
}

TEST_F(GameSceneFixture, TheLoadingCoversBarMovesOnUntilItHides) {
    // The scene is loaded by hand so that sampling starts as soon as the cover is up. Component
    // types are registered and the language stored before the scene is built, and gm is set
    // afterwards, as Start is not there to do it.
    RegisterGameComponents();
    w.engine().prefs().SetString("CurrentLanguage", "English");
    w.engine()
        .AddScene(
            SceneLoader::Load(w.engine(), std::string(KB_SOURCE_ASSETS) + "/scenes/game.json"))
        .Build();
    gm = GameManager::Instance;
    const std::string bar = "Canvas/LoadingScreen/Progress/Fill";
    std::vector<float> fills;
    // Samples at 0, 0.5, 1, 1.5, 2 and 2.5 s, and stops early once the cover is gone. The fifth
    // sample is taken at 2 s, so at least five of them mean the cover was still up then.
    for (int step = 0; step < 6 && Shown("Canvas/LoadingScreen"); ++step) {
        fills.push_back(At(bar).GetComponent<Image>()->fillAmount);
        w.Seconds(0.5);
    }
    ASSERT_GE(fills.size(), 5u) << "the cover stays until 2 s after the save is restored";
    EXPECT_GE(fills.front(), 0.9f) << "on from where the loader's bar stopped";
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_GT(fills[i], fills[i - 1]) << "something moves at every step, " << i;
    EXPECT_LE(fills.back(), 1.0f);
    w.Seconds(1.5);
    EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
}

TEST_F(GameSceneFixture, EscapeClosesTheTopmostWindowOnlyAndKeepsLockedExits) {
    Start("English");
    // Press and release go into separate frames, so that each is seen as its own change, and the
    // 0.6 s let a window finish closing before the next check or press.
    auto escape = [&] {
        w.engine().input().QueueKey(Key::Escape, true);
        w.Frames(1);
        w.engine().input().QueueKey(Key::Escape, false);
        w.Seconds(0.6);
    };
    escape();
    EXPECT_EQ(gm->currentState, GameManager::GameState::STOPPED) << "nothing open: nothing happens";
    ASSERT_TRUE(Tap("Canvas/SideMenu/Administrators"));
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Oburo"));
    ASSERT_TRUE(Shown("Canvas/AdminWindow/Panel/Details"));
    escape();
    EXPECT_FALSE(Shown("Canvas/AdminWindow/Panel/Details")) << "the inner panel goes first";
    EXPECT_TRUE(Shown("Canvas/AdminWindow"));
    escape();
    EXPECT_FALSE(Shown("Canvas/AdminWindow"));

    ASSERT_TRUE(Tap("Canvas/SideMenu/Gallery"));
    ASSERT_TRUE(Shown("Canvas/GalleryWindow"));
    At("Canvas/PurchaseWindow").SetActive(true);  // a purchase asked over the gallery
    w.Seconds(0.5);
    escape();
    EXPECT_FALSE(Shown("Canvas/PurchaseWindow")) << "the topmost window closes";
    EXPECT_TRUE(Shown("Canvas/GalleryWindow")) << "and only that one";
    // An exit is locked through its close button: Escape follows the button's interactable flag,
    // so a window that must not be left needs no separate rule for the key.
    At("Canvas/GalleryWindow/Panel/Close").GetComponent<Button>()->interactable = false;
    escape();
    EXPECT_TRUE(Shown("Canvas/GalleryWindow")) << "a locked exit stays locked";
    At("Canvas/GalleryWindow/Panel/Close").GetComponent<Button>()->interactable = true;
    // The close button is free again, so the tutorial alone holds the window open. The last
    // Escape, the same press with the tutorial hidden, closes the gallery and shows that nothing
    // else was in the way.
    At("Canvas/Tutorial").SetActive(true);
    escape();
    EXPECT_TRUE(Shown("Canvas/GalleryWindow")) << "not while the host talks";
    At("Canvas/Tutorial").SetActive(false);
    escape();
    EXPECT_FALSE(Shown("Canvas/GalleryWindow"));
}

TEST_F(GameSceneFixture, ATapAnywhereOnADecorationCardBuysIt) {
    Start("English");
    ASSERT_TRUE(Tap("Canvas/SideMenu/Scenery"));
    ASSERT_TRUE(Tap("Canvas/CustomizationWindow/Panel/Shop"));
    ASSERT_TRUE(Tap("Canvas/SceneryShopWindow/Panel/Tabs/Napkin"));
    ASSERT_TRUE(Tap("Canvas/SceneryShopWindow/Panel/Pages/Napkin/CheckNapkin/Picture"))
        << "the card's picture, not its price button";
    EXPECT_TRUE(Shown("Canvas/PurchaseWindow"));
    EXPECT_EQ(Label("Canvas/PurchaseWindow/Panel/Name"), "Check Napkin");
}

TEST_F(GameSceneFixture, TheSignOpensTheDayOnlyWhileTheShopIsClosed) {
    Start("English");
    ASSERT_TRUE(Tap("Canvas/SignHolder/Sign"));
    EXPECT_TRUE(Shown("Canvas/StartDayWindow"));
    ASSERT_TRUE(Tap("Canvas/StartDayWindow/Panel/Go"));
    w.Seconds(1.5);
    EXPECT_EQ(gm->currentState, GameManager::GameState::PREPARING);
    EXPECT_FALSE(Shown("Canvas/StartDayWindow"));
    // Invoked directly, past the check that Tap makes on whether the button can be used. The
    // handler itself has to refuse while the day runs, whatever state the sign is in.
    At("Canvas/SignHolder/Sign").GetComponent<Button>()->onClick.Invoke();
    w.Frames(2);
    EXPECT_FALSE(Shown("Canvas/StartDayWindow")) << "a tap on the sign during the day does nothing";
}

TEST_F(GameSceneFixture, TheHandPointingAtTheSignOpensTheDayAndDifficultiesSayWhatTheyChange) {
    Start("English");
    w.Seconds(1);
    ASSERT_TRUE(Shown("Canvas/SignHolder/Sign/ClickIndicator"));
    ASSERT_TRUE(Tap("Canvas/SignHolder/Sign/ClickIndicator"));
    ASSERT_TRUE(Shown("Canvas/StartDayWindow"));
    const std::string info = "Canvas/StartDayWindow/Panel/DifficultyInfo";
    struct Case {
        const char* button;
        const char* says;
    };
    // Only the end of the text is compared, so the words before it can change freely. Hard's
    // "Coins ×1.7." does not end in Normal's "Coins ×1.", so the cases cannot be taken for one
    // another. Normal comes last and has to replace the text of Easy.
    for (auto [button, says] :
         {Case{"Hard", "Coins ×1.7."}, Case{"Easy", "Coins ×0.8."}, Case{"Normal", "Coins ×1."}}) {
        ASSERT_TRUE(Tap(std::string("Canvas/StartDayWindow/Panel/Difficulty/") + button));
        EXPECT_TRUE(Label(info).ends_with(says)) << button << ": " << Label(info);
    }
}

// Follows Ramen through its states: below its level the lock names the level and a tap shows a
// toast, at the level the lock names the price and a tap asks to buy, and after the purchase the
// lock is gone.
TEST_F(GameSceneFixture, ItemButtonsFollowTheDayAndBuyLockedItems) {
    Start("English");
    const std::string ramen = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Ramen";
    const std::string gohan = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Gohan";
    EXPECT_FALSE(Tap(gohan)) << "unlocked items wait for an order";
    EXPECT_EQ(Label(ramen + "/Lock/Price"), "Lv: 6");
    EXPECT_TRUE(Tap(ramen));
    EXPECT_FALSE(Shown("Canvas/PurchaseWindow")) << "below its level a tap buys nothing";
    EXPECT_TRUE(Shown("Canvas/Toast")) << "but says which level opens it";
    EXPECT_EQ(Label("Canvas/Toast/Text"), "Opens at level 6");

    auto& player = *gm->playerHandler;
    player.SetXP(474 + 182);  // level 4 -> a level short
    player.SetXP(850);        // level 5
    player.SetXP(1056);       // level 6
    w.Frames(1);
    EXPECT_EQ(Label(ramen + "/Lock/Price"), "350");
    ASSERT_TRUE(Tap(ramen));
    EXPECT_TRUE(Shown("Canvas/PurchaseWindow"));
    EXPECT_EQ(Label("Canvas/PurchaseWindow/Panel/Name"), "Ramen");
    EXPECT_EQ(Label("Canvas/PurchaseWindow/Panel/Price/Value"), "350 coins");
    // With an empty wallet Yes leads to a refusal that works out what is missing: 350 - 0 = 350.
    // Closing the refusal takes the purchase window away as well.
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/Yes"));
    EXPECT_TRUE(Shown("Canvas/PurchaseWindow/NotEnough"));
    EXPECT_EQ(Label("Canvas/PurchaseWindow/NotEnough/Panel/Description"),
              "It costs 350 coins and you have 0: 350 more to go. Serve a few more bentos!");
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/NotEnough/Panel/Close"));
    w.Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/PurchaseWindow"));

    const std::string dango = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Dango";
    EXPECT_EQ(Label(dango + "/Lock/Price"), "Watch ad") << "a video earns it, not coins";
    ASSERT_TRUE(Tap(dango));
    EXPECT_TRUE(Shown("Canvas/WatchAdsWindow"));
    EXPECT_EQ(Label("Canvas/WatchAdsWindow/Panel/Description"),
              "Watch a short video to get Dango for free!");
    ASSERT_TRUE(Tap("Canvas/WatchAdsWindow/Panel/No"));
    w.Seconds(0.5);

    // Exactly the price, so the purchase must go through when money and cost are equal, and leave
    // 0. It reaches two other handlers: the inventory marks Ramen unlocked, and the administrator
    // tied to Ramen joins.
    player.SetMoney(350);
    ASSERT_TRUE(Tap(ramen));
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/Yes"));
    EXPECT_EQ(player.GetMoney(), 0);
    EXPECT_TRUE(gm->inventory->GetItem(std::string("Ramen"))->isUnlocked);
    EXPECT_FALSE(Shown(ramen + "/Lock"));
    auto* oburo = At("Managers/Administrators/Oburo").GetComponent<Administrator>();
    EXPECT_TRUE(gm->administratorHandler->IsAdminUnlocked(oburo)) << "Ramen unlocks Oburo";
}

// Puts the same item in twice, so the two pictures differ only in their place: removing by item
// alone could take the first one when the second was tapped.
TEST_F(GameSceneFixture, TappingABentoPictureTakesThatItemOut) {
    Start("English");
    gm->SetNextGameState();
    w.Seconds(1);
    auto& order = gm->orderHandler->orderItems;
    order.assign(
        3, gm->inventory->GetItem(std::string("Matcha")));  // cannot be completed: one drink fits
    auto gohanItem = gm->inventory->GetItem(std::string("Gohan"));
    ASSERT_TRUE(Tap("Canvas/ItemPanel/Japanese/Carbs/Buttons/Gohan"));
    ASSERT_TRUE(Tap("Canvas/ItemPanel/Japanese/Carbs/Buttons/Gohan"));
    EXPECT_EQ(gm->bentoHandler->GetItemsInBento().size(), 2u);
    Node& place = At("Canvas/Bento/CarbsPlace");
    ASSERT_EQ(place.childCount(), 2u);
    // Noted before the tap, because the removal changes the place's children. The pointer is later
    // compared with the child that is left, to tell the untouched first picture from the second.
    Node* first = place.child(0);
    Vec2 second = place.child(1)->WorldCenter();
    w.Frames(1);
    w.Tap(second);
    EXPECT_EQ(gm->bentoHandler->GetItemsInBento().size(), 1u);
    ASSERT_EQ(place.childCount(), 1u);
    EXPECT_EQ(place.child(0), first) << "only the tapped picture goes";
}

TEST_F(GameSceneFixture, TheOrderShowsAsManyItemsAsTheBentoHoldsAndTicksOffPlacedOnes) {
    Start("English");
    auto& bento = *gm->bentoHandler;
    // Summed from the bento's own limits. The sum has to be 7 for the rest of the test: the order
    // below lists seven items, read by index up to holds, and the mark strings are seven
    // characters long.
    std::size_t holds = 0;
    for (BentoParts part :
         {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables, BentoParts::Drink})
        holds += static_cast<std::size_t>(bento.GetBentoPartsItemLimit(part));
    auto* view = At("Canvas/Order").GetComponent<OrderHandlerUI>();
    ASSERT_EQ(view->orderSlots.size(), holds) << "a slot for every item a bento can hold";

    gm->SetNextGameState();
    w.Seconds(1);
    auto& orders = *gm->orderHandler;
    auto item = [&](const char* name) { return gm->inventory->GetItem(std::string(name)); };
    orders.orderItems = {item("Gohan"),    item("Gohan"),    item("Karaage"), item("Karaage"),
                         item("Cucumber"), item("Cucumber"), item("Matcha")};
    // Assigning orderItems changes the order but tells nobody; raising the event is what makes the
    // view fill its slots from the new list.
    orders.onOrderGenerated.Raise(&orders, {&orders.orderItems});
    auto slot = [&](std::size_t i) { return view->orderSlots[i]; };
    // One character per slot, x for ticked and a dot for open. The order holds Karaage at indexes
    // 2 and 3, so one Karaage in the bento gives "..x....": the first slot of its kind, whose node
    // is named Slot3 because the nodes count from 1.
    auto placed = [&] {
        std::string marks;
        for (std::size_t i = 0; i < holds; ++i) marks += slot(i)->IsPlaced() ? 'x' : '.';
        return marks;
    };
    for (std::size_t i = 0; i < holds; ++i)
        EXPECT_EQ(slot(i)->slotImage->sprite, orders.orderItems[i]->Icon()) << "slot " << i;
    EXPECT_TRUE(Shown("Canvas/Order/Slots/Slot7/Item")) << "the seventh item is in view";

    bento.AddItemToPart(item("Karaage"));
    EXPECT_EQ(placed(), "..x....");
    EXPECT_TRUE(Shown("Canvas/Order/Slots/Slot3/Placed"));
    // Onigiri goes into the carbs place although the order lacks it. Gohan then ticks index 0 and
    // lies beside it unmarked, so the wrong mark belongs to one picture and not to the whole part.
    bento.AddItemToPart(item("Onigiri"));
    EXPECT_EQ(placed(), "..x....") << "an item the order lacks ticks nothing off";
    Node& carbs = At("Canvas/Bento/CarbsPlace");
    ASSERT_EQ(carbs.childCount(), 1u);
    EXPECT_TRUE(carbs.child(0)->Find("Wrong")->activeSelf()) << "and is marked wrong at once";
    EXPECT_NE(carbs.child(0)->GetComponent<Image>()->color.g, 1.0f);
    EXPECT_FALSE(At("Canvas/Bento/ProteinPlace").child(0)->Find("Wrong")->activeSelf());

    bento.AddItemToPart(item("Gohan"));
    EXPECT_TRUE(carbs.child(0)->Find("Wrong")->activeSelf());
    EXPECT_FALSE(carbs.child(1)->Find("Wrong")->activeSelf());
    EXPECT_EQ(placed(), "x.x....");
    // Taking Onigiri out leaves one Gohan among the carbs. The four items added next tick indexes
    // 1, 3, 4 and 5, which together with 0 and 2 give "xxxxxx."; the drink alone is left.
    w.Tap(carbs.child(0)->WorldCenter());
    w.Frames(1);
    EXPECT_EQ(placed(), "x.x....") << "taking the wrong item out leaves the ticks";
    for (const char* name : {"Gohan", "Karaage", "Cucumber", "Cucumber"})
        bento.AddItemToPart(item(name));
    EXPECT_EQ(placed(), "xxxxxx.");
    // The ticks follow how many of an item lie in the bento, not which slot was ticked last. With
    // one Karaage left, index 2 stays ticked and index 3 opens again.
    bento.RemoveItemOfPart(item("Karaage"));
    EXPECT_EQ(placed(), "xxx.xx.") << "one Karaage left ticks off the first slot of it";
    bento.AddItemToPart(item("Karaage"));
    bento.AddItemToPart(item("Matcha"));
    EXPECT_TRUE(orders.resolved()) << "the seven items deliver the order";
    EXPECT_EQ(orders.ordersCompleted, 1);
}

TEST_F(GameSceneFixture, AfterAFailedOrderNoTapReachesTheBentoUntilTheNextOrder) {
    Start("English");
    const std::string gohan = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Gohan";
    auto& orders = *gm->orderHandler;
    gm->SetNextGameState();
    struct Outcome {
        const char* name;
        bool timeOut;
    };
    // Both outcomes run in one day, one order after the other. A timer set to 0 takes effect when
    // the game next runs, hence the frame before the check; the wrong delivery is DeliverOrder
    // with nothing in the bento. The tap then falls between two orders, where it must be refused.
    for (auto [outcome, timeOut] :
         {Outcome{"a time-out", true}, Outcome{"a wrong delivery", false}}) {
        ASSERT_TRUE(RunUntilNextOrder());
        EXPECT_TRUE(gm->bentoHandler->GetItemsInBento().empty()) << "each order starts empty";
        if (timeOut)
            orders.orderCurrentTimer = 0;
        else
            orders.DeliverOrder();
        w.Frames(1);
        ASSERT_TRUE(orders.resolved()) << outcome;
        EXPECT_FALSE(Tap(gohan)) << "a tap just after " << outcome;
        EXPECT_TRUE(gm->bentoHandler->GetItemsInBento().empty()) << outcome;
    }
}

TEST_F(GameSceneFixture, TheEndOfDayScreenCountsTheDayAndTheTakingsShowWhileTheShopIsOpen) {
    Start("English");
    auto& orders = *gm->orderHandler;
    const std::string figures = "Canvas/EndDayScreen/Panel/Summary/";
    EXPECT_FALSE(Shown("Canvas/TopBar/Takings")) << "no takings while the shop is closed";
    // Old totals have to be in place before the day starts. One order is then served and one
    // missed, and the summary must show 1 and 1, not 5 and 4.
    orders.ordersCompleted = 4;  // an earlier day's orders are not this day's
    orders.ordersFailed = 3;
    gm->SetNextGameState();
    ASSERT_TRUE(RunUntilNextOrder());
    EXPECT_EQ(Label("Canvas/TopBar/Takings/Text"), "In the till: 0");
    // Read before the items go in, because completing the order leads on to another one with a
    // price of its own. The loop skips empty entries, and placing the last item delivers the
    // order.
    std::int32_t price = orders.GetOrderPrice();
    for (const auto& item : orders.orderItems)
        if (item) gm->bentoHandler->AddItemToPart(item);
    ASSERT_TRUE(RunUntilNextOrder());
    EXPECT_EQ(Label("Canvas/TopBar/Takings/Text"), "In the till: " + std::to_string(price))
        << "the day's takings, paid into the wallet at closing";
    const std::string sign = "Canvas/SignHolder/Sign/Caption/Label";
    EXPECT_EQ(Label(sign), "Closed");
    // The day's timer at 0 does not end the day while an order is open. END is reached only after
    // that order has been resolved, here by running its own timer out as well.
    gm->SetTimer(0);  // the day runs out during this order, which then times out
    w.Frames(2);
    EXPECT_EQ(Label(sign), "Last order!") << "the sign that comes back does not send anyone away";
    EXPECT_FALSE(Shown("Canvas/Cues/Missed"));
    orders.orderCurrentTimer = 0;
    w.Frames(2);
    EXPECT_TRUE(Shown("Canvas/Cues/Missed")) << "a timed-out order is missed out loud";
    EXPECT_EQ(At("Managers/Audio/MissedSource").GetComponent<AudioSource>()->lastPlayed(),
              "Missed");
    ASSERT_TRUE(RunWhile([&] { return gm->currentState != GameManager::GameState::END; }));
    w.Frames(2);
    EXPECT_EQ(Label(figures + "Served/Value"), "1");
    EXPECT_EQ(Label(figures + "Missed/Value"), "1");
    EXPECT_EQ(Label(figures + "Takings/Value"), std::to_string(price));
    // The bonus shown is the payout less the takings: takings of 100 and a payout of 130 would
    // read +30. The payout's first reading, two frames in, must still be below the total; 1.5 s
    // later the count has arrived.
    GameManager::Payout payout = gm->DayPayout();
    EXPECT_EQ(Label(figures + "Bonus/Value"), "+" + std::to_string(payout.money - price));
    EXPECT_EQ(Label(figures + "Xp/Value"), "+" + std::to_string(payout.xp));
    EXPECT_LT(std::stoi(Label(figures + "Payout/Value")), payout.money) << "the payout counts up";
    w.Seconds(1.5);
    EXPECT_EQ(Label(figures + "Payout/Value"), std::to_string(payout.money));
    EXPECT_EQ(Label(figures + "Payout/Caption"), "Payout");
    EXPECT_FALSE(Shown(figures + "Sold")) << "no relaxed bento sold";
    // Raised after the figures are already on screen, so the summary has to take in a late sale:
    // the row appears now, and the payout shown rises by the same 30 above the sum taken from
    // DayPayout earlier.
    gm->onBentoSold.Raise(nullptr, {30});
    w.Seconds(1.5);
    EXPECT_TRUE(Shown(figures + "Sold"));
    EXPECT_EQ(Label(figures + "Sold/Value"), "+30");
    EXPECT_EQ(Label(figures + "Payout/Value"), std::to_string(payout.money + 30))
        << "the payout holds all the money the day's end brings, as the wallet does";
    ASSERT_TRUE(Tap("Canvas/EndDayScreen/Panel/Nice"));
    w.Seconds(1);
    EXPECT_FALSE(Shown("Canvas/TopBar/Takings"));
    w.Seconds(2);
    EXPECT_FLOAT_EQ(At("Canvas/TopBar/DayBar/Fill").GetComponent<Image>()->fillAmount, 1)
        << "the closed shop's day bar stands full, ready for the next day";
    EXPECT_EQ(Label(sign), "Closed");
}

TEST_F(GameSceneFixture, LevelUpsWaitForTheEndOfDayWindowsAndListTheLevelsNewThings) {
    Start("English");
    w.Seconds(1);  // the save (none here) has been restored
    // The bar shows progress within the level and not total XP: a new player's 100 XP are the
    // start of level 1, so it reads 0. Adding 204 gives 304, enough for level 2.
    EXPECT_FLOAT_EQ(At("Canvas/TopBar/Level/Xp").GetComponent<Slider>()->value(), 0)
        << "100 xp at level 1";
    gm->playerHandler->AddXP(204);  // 304: level 2
    w.Frames(1);
    EXPECT_FALSE(Shown("Canvas/LevelUpWindow")) << "shown once the end-of-day windows close";
    // Opened and closed by hand in place of a real day's end. The closing is what lets the waiting
    // level-up window through, so the order of the two calls matters.
    At("Canvas/EndDayScreen").SetActive(true);
    At("Canvas/EndDayScreen").SetActive(false);
    w.Frames(1);
    ASSERT_TRUE(Shown("Canvas/LevelUpWindow"));
    EXPECT_EQ(Label("Canvas/LevelUpWindow/Panel/Level/Value"), "2");
    EXPECT_EQ(Label("Canvas/TopBar/Level/Value"), "2");
    // Counted from the game's own data, each match adding 1, so new content at level 2 needs no
    // change here. Customers are matched by levelToShow, the other sources by levelToUnlock. The
    // check for more than 0 keeps an empty count from matching an empty window.
    std::size_t things = 0;
    for (const auto& item : *gm->inventory->itemsList) things += item->levelToUnlock == 2;
    for (const auto& c : *ContentLoader::Instance->customerItems) things += c->levelToShow == 2;
    for (const auto& s : *ContentLoader::Instance->scenaryItems) things += s->levelToUnlock == 2;
    for (const auto& m : *ContentLoader::Instance->miniRoomObjects) things += m->levelToUnlock == 2;
    for (const auto* a : gm->administratorHandler->administrators)
        things += a->administratorSO->levelToUnlock == 2;
    EXPECT_GT(things, 0u);
    EXPECT_EQ(At("Canvas/LevelUpWindow/Panel/Tiles").childCount(), things);
}

TEST_F(GameSceneFixture, TheAdministratorWindowChoosesAmongUnlockedAdministrators) {
    Start("English");
    auto* oburo = At("Managers/Administrators/Oburo").GetComponent<Administrator>();
    ASSERT_TRUE(Tap("Canvas/SideMenu/Administrators"));
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Oburo"));
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Details/Name"), "Oburo");
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Oburo/Name/Label"), "Oburo");
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Details/UnlockDetail"), "Ramen: 350 coins, level 6")
        << "what unlocking takes, in words";
    EXPECT_FALSE(Tap("Canvas/AdminWindow/Panel/Details/Activate"))
        << "a locked administrator cannot be chosen";
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Details/Back"));

    // Called with the favourite food and not with the administrator: the handler finds who belongs
    // to Ramen. Nothing is bought in this test, so the call alone brings up the congratulation,
    // which is closed before the administrator window is used again.
    gm->administratorHandler->UnlockAdministrator(
        gm->inventory->GetItem(std::string("Ramen")).get());
    w.Seconds(0.5);
    EXPECT_EQ(Label("Canvas/AdminUnlockedWindow/Panel/Description"),
              "Oburo has joined your shop: you bought Ramen, the favourite food! Visit the admin "
              "window to put Oburo on duty.")
        << "who joined and why";
    ASSERT_TRUE(Tap("Canvas/AdminUnlockedWindow/Panel/Close")) << "the unlock is congratulated";
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Oburo"));
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Details/UnlockDetail"),
              "Already on your team!\nRamen: 350 coins, level 6");
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Details/Activate/Label"), "Activate");
    // Activating has to show in three places: the handler's current administrator, the button,
    // which turns to "On duty" and refuses another tap, and the portrait in the side menu.
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Details/Activate"));
    EXPECT_EQ(gm->administratorHandler->currentAdministrator, oburo);
    EXPECT_EQ(Label("Canvas/AdminWindow/Panel/Details/Activate/Label"), "On duty");
    EXPECT_FALSE(Tap("Canvas/AdminWindow/Panel/Details/Activate")) << "already on duty";
    EXPECT_EQ(At("Canvas/SideMenu/Administrators/Portrait/Picture").GetComponent<Image>()->sprite,
              "OburoPortrait0");
}

TEST_F(GameSceneFixture, EveryDayEndsWithAMemoryOfTheAdministratorOnDuty) {
    Start("English");
    auto* gallery = At("Managers/Gallery").GetComponent<GalleryHandler>();
    ASSERT_EQ(gallery->pictures.size(), 10u);
    gm->ChangeGameState(GameManager::GameState::END);
    w.Seconds(0.5);
    std::string memory =
        At("Canvas/EndDayScreen/Panel/Memory/Picture").GetComponent<Image>()->sprite;
    // Searching from position 0 finds a match at the very start or none, so this tests the prefix.
    EXPECT_EQ(memory.rfind("AmiruMemory", 0), 0u) << memory;
    EXPECT_TRUE(gallery->GetPicture(memory).isUnlocked)
        << "the first memory of a set is always unlocked";
    At("Canvas/EndDayScreen").SetActive(false);
    ASSERT_TRUE(Tap("Canvas/SideMenu/Gallery"));
    // Tile and picture share the part after "Memory": a picture AmiruMemory3 would belong to the
    // tile Amiru3. The path is built from the picture shown, so the test holds whichever memory
    // comes up.
    std::string tile = "Canvas/GalleryWindow/Panel/Memories/View/Content/Amiru" +
                       memory.substr(std::string("AmiruMemory").size());
    EXPECT_FALSE(Shown(tile + "/Cover"));
    EXPECT_TRUE(Shown("Canvas/GalleryWindow/Panel/Memories/View/Content/Tomaki1/Cover"));
}

TEST_F(GameSceneFixture, TheMouseWheelBringsTheGallerysLastRowFullyIntoView) {
    Start("English");
    ASSERT_TRUE(Tap("Canvas/SideMenu/Gallery"));
    const std::string view = "Canvas/GalleryWindow/Panel/Memories/View";
    // True only when the tile lies fully inside the view from top to bottom; a partly cut tile
    // counts as out. Sideways position is not looked at.
    auto within = [&](const std::string& tile) {
        Rect v = At(view).WorldBounds(), t = At(view + "/Content/" + tile).WorldBounds();
        return t.y >= v.y && t.y + t.h <= v.y + v.h;
    };
    EXPECT_TRUE(within("Tomaki1"));
    EXPECT_FALSE(within("Esuka5")) << "the last row starts below the view";
    auto wheel = [&](float move) {
        w.engine().input().QueuePointer(
            {PointerEvent::Type::Scroll, 0, At(view).WorldCenter(), {0, move}});
        w.Frames(1);
    };
    wheel(-kWheelStep);
    EXPECT_FALSE(within("Tomaki1")) << "one notch down moves the first row out";
    // More than the list is long, so the position must stop at its end. The way back shows it: 21
    // notches down and 20 up would leave the list one notch down, where Tomaki1 was out of view,
    // had the surplus been kept.
    wheel(-20 * kWheelStep);
    EXPECT_TRUE(within("Esuka5")) << "the end of the list is reachable and not cut";
    EXPECT_TRUE(within("Gideli1"));
    wheel(20 * kWheelStep);
    EXPECT_TRUE(within("Tomaki1")) << "and back up to the first row";
}

// Takes the Korean menu through its conditions in turn: below level 20 the button names the level,
// at 20 without a dish it offers Bibimbap, and once that is bought the menu can be switched to and
// from freely. The Chinese menu stays closed even at level 80.
TEST_F(GameSceneFixture, TheGalleryWindowsMenuPanelSwitchesCuisinesTheLevelAndDishesAllow) {
    Start("English");
    w.Seconds(1);
    int galleryOpened = 0;
    auto* window = At("Canvas").GetComponent<AdministratorHandlerUI>();
    auto s = window->onGalleryWindowEnabled.Subscribe(
        [&](Component*, const EmptyRecord&) { ++galleryOpened; });
    ASSERT_TRUE(Tap("Canvas/SideMenu/Gallery"));
    EXPECT_EQ(galleryOpened, 1) << "the window tutorials hear of the gallery";
    ASSERT_TRUE(Tap("Canvas/GalleryWindow/Panel/MenusTab"));
    EXPECT_FALSE(Shown("Canvas/GalleryWindow/Panel/Memories"));
    const std::string menus = "Canvas/GalleryWindow/Panel/Menus/";
    const auto& text = TranslationHandler::Instance->gameText;
    // The tests below set the level directly, past AddXP, so the panel is shown afresh by
    // switching to the other tab and back, which brings its labels up to date.
    auto reopen = [&] {
        ASSERT_TRUE(Tap("Canvas/GalleryWindow/Panel/MemoriesTab"));
        ASSERT_TRUE(Tap("Canvas/GalleryWindow/Panel/MenusTab"));
    };
    EXPECT_EQ(Label(menus + "Korean/Name"), text.galleryFoodMenuKoreanText);
    EXPECT_EQ(Label(menus + "Chinese/Choose/Label"), text.galleryFoodMenuComingSoonText);
    EXPECT_FALSE(Shown(menus + "Chinese/Note")) << "the button alone says it is to come";
    EXPECT_EQ(Label(menus + "Japanese/Choose/Label"), text.foodMenuNowActive);
    EXPECT_FALSE(Tap(menus + "Japanese/Choose")) << "the current menu's button rests";
    EXPECT_EQ(Label(menus + "Korean/Choose/Label"), "Lv: 20");
    EXPECT_FALSE(Shown(menus + "Korean/Note")) << "the level alone, not also \"coming soon\"";
    EXPECT_FALSE(Tap(menus + "Korean/Choose")) << "below level 20";

    auto& player = *gm->playerHandler;
    player.level = 20;
    reopen();
    EXPECT_EQ(Label(menus + "Korean/Choose/Label"), "Buy Bibimbap") << "no Korean dish yet";
    EXPECT_TRUE(Shown(menus + "Korean/Note"));
    EXPECT_EQ(Label(menus + "Korean/Note"), Translate("foodMenuNeedsDishText"));
    ASSERT_TRUE(Tap(menus + "Korean/Choose"));
    EXPECT_EQ(gm->foodMenuHandler->GetCurrentMenu(), FoodMenuTypes::Japanese);
    EXPECT_TRUE(Shown("Canvas/PurchaseWindow"));
    EXPECT_EQ(Label("Canvas/PurchaseWindow/Panel/Name"), "Bibimbap");
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/No"));
    w.Seconds(0.5);
    EXPECT_EQ(gm->foodMenuHandler->GetCurrentMenu(), FoodMenuTypes::Japanese) << "not bought";

    // Exactly the price of Bibimbap, as the wallet ends at 0. One Yes pays, unlocks the dish and
    // makes Korean the current menu, so no second tap on Choose is needed.
    player.SetMoney(540);
    ASSERT_TRUE(Tap(menus + "Korean/Choose"));
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/Yes"));
    EXPECT_EQ(player.GetMoney(), 0);
    EXPECT_TRUE(gm->inventory->GetItem(std::string("Bibimbap"))->isUnlocked);
    EXPECT_EQ(gm->foodMenuHandler->GetCurrentMenu(), FoodMenuTypes::Korean)
        << "the bought dish opens its menu";
    EXPECT_FALSE(Shown(menus + "Korean/Note"));
    EXPECT_EQ(Label(menus + "Korean/Choose/Label"), text.foodMenuNowActive);
    EXPECT_EQ(Label(menus + "Japanese/Choose/Label"), text.foodMenuAtivate);
    EXPECT_TRUE(Shown("Canvas/ItemPanel/Korean/Carbs/Buttons/Kimbap"));
    EXPECT_EQ(At("Canvas/ItemPanel/Japanese").GetComponent<CanvasGroup>()->alpha, 0);
    ASSERT_TRUE(Tap(menus + "Japanese/Choose"));
    EXPECT_EQ(gm->foodMenuHandler->GetCurrentMenu(), FoodMenuTypes::Japanese);
    EXPECT_EQ(Label(menus + "Korean/Choose/Label"), text.foodMenuAtivate);

    player.level = 80;
    reopen();
    ASSERT_TRUE(Tap(menus + "Korean/Choose"));
    ASSERT_TRUE(Tap(menus + "Japanese/Choose"));
    EXPECT_EQ(Label(menus + "Chinese/Choose/Label"), text.galleryFoodMenuComingSoonText)
        << "a menu change leaves the menu to come as it was";
    EXPECT_FALSE(Tap(menus + "Chinese/Choose"));
    // Tap is refused by the resting button; invoking the click gets past that and shows that the
    // handler itself leaves the menu unchanged.
    At(menus + "Chinese/Choose").GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(gm->foodMenuHandler->GetCurrentMenu(), FoodMenuTypes::Japanese)
        << "the Chinese menu is still to come";
}

TEST_F(GameSceneFixture, TheCameraButtonFlashesAndNamesTheSavedFile) {
    Start("English");
    w.Seconds(2);
    EXPECT_FALSE(Shown("Canvas/Flash"));
    ASSERT_TRUE(Tap("Canvas/SideMenu/Screenshot"));
    EXPECT_TRUE(Shown("Canvas/Toast"));
    const std::string folder = ShownPath(*w.engine().files().Resolve("ScreenShots"));
    EXPECT_EQ(Label("Canvas/Toast/Text"), "Photo saved as " + folder + "/ScreenShot0.png")
        << "where the picture went";
    EXPECT_EQ(At("Managers/Audio/ShutterSource").GetComponent<AudioSource>()->lastPlayed(),
              "Shutter");
    w.Seconds(3);
    EXPECT_FALSE(Shown("Canvas/Flash")) << "flash and message fade away";
    EXPECT_FALSE(Shown("Canvas/Toast"));
    // The second photo takes the next number instead of reusing 0. The first toast has faded by
    // now, so the text read belongs to this tap.
    ASSERT_TRUE(Tap("Canvas/SideMenu/Screenshot"));
    EXPECT_EQ(Label("Canvas/Toast/Text"), "Photo saved as " + folder + "/ScreenShot1.png");
}

// The shipped gallery with the administrator on duty's pictures all locked, or all but its
// first, and the day's draws counted.
struct GalleryFixture : GameSceneFixture {
    GalleryHandler* gallery = nullptr;
    Administrator* admin = nullptr;
    int unlocks = 0;
    std::vector<std::string> selected;
    Subscription a, b;

    void SetUp() override {
        Start("English");
        gallery = At("Managers/Gallery").GetComponent<GalleryHandler>();
        admin = gm->administratorHandler->currentAdministrator;
        a = gallery->onPictureUnlocked.Subscribe(
            [this](Component*, const GalleryHandler::PictureUnlocked&) { ++unlocks; });
        b = gallery->onPictureSelected.Subscribe(
            [this](Component*, const GalleryHandler::SelectPicture& e) {
                selected.push_back(e.picture);
            });
    }
    // Matches by name and returns a reference, so the tests change the gallery's own pictures.
    // With no match there is nothing to refer to, so it throws.
    GalleryPictureSOBuilder& Set() {
        for (auto& set : gallery->pictures)
            if (set->administrator->administratorName == admin->administratorSO->administratorName)
                return *set;
        throw std::logic_error("no set for the administrator on duty");
    }
    // Also clears the counters, so a test that loops over cases starts each from zero. The first
    // picture is set last, after the loop has locked the whole set.
    void LockAll(bool keepFirst) {
        for (auto& p : Set().pictures) p.isUnlocked = false;
        Set().pictures[0].isUnlocked = keepFirst;
        unlocks = 0;
        selected.clear();
    }
    // A generator whose first draw of Next(0, 101) is r.
    static Random FirstDrawOf(int r) {
        // Tries seeds 1, 2, 3 and on until the first draw is r, then returns a fresh generator of
        // that seed, as the one tested has spent its draw. The loop has no end of its own, so r
        // must be a value that Next(0, 101) can give.
        for (std::uint64_t seed = 1;; ++seed)
            if (Random(seed).Next(0, 101) == r) return Random(seed);
    }
};

TEST_F(GalleryFixture, ADayUnlocksWhenItsDrawIsWithinTheChance) {
    struct Case {
        float chance;
        int draw;
        bool unlocks;
    };
    // A day unlocks when the draw is not above the chance: with 20, a draw of 20 unlocks and 21
    // does not. At -1 even a draw of 0 fails, so -1 switches the chance off. Without an unlock the
    // first picture, the one LockAll left open, is shown again.
    for (auto [chance, draw, unlocked] :
         {Case{20, 0, true}, Case{20, 20, true}, Case{20, 21, false}, Case{20, 100, false},
          Case{100, 100, true}, Case{-1, 0, false}}) {
        LockAll(true);
        gallery->chanceToUnlockPicture = chance;
        gallery->random = FirstDrawOf(draw);
        gallery->SetPicture(admin);
        EXPECT_EQ(unlocks, unlocked ? 1 : 0) << "chance " << chance << ", draw " << draw;
        ASSERT_EQ(selected.size(), 1u) << "one memory a day";
        if (!unlocked) {
            EXPECT_EQ(selected[0], Set().pictures[0].picture) << "the one seen is seen again";
        }
    }
}

TEST_F(GalleryFixture, AFirstDayWithEveryPictureLockedStillUnlocksOneAndShowsItTwice) {
    LockAll(false);
    // With -1 no draw can unlock, so the unlocking seen here comes from a separate rule: a set
    // with nothing unlocked still gives a picture. Both selections must name that same picture.
    gallery->chanceToUnlockPicture = -1;
    gallery->random = FirstDrawOf(50);
    gallery->SetPicture(admin);
    EXPECT_EQ(unlocks, 1);
    ASSERT_EQ(selected.size(), 2u) << "the memory event comes twice";
    EXPECT_EQ(selected[0], selected[1]);
    EXPECT_TRUE(gallery->GetPicture(selected[0]).isUnlocked);
}

TEST_F(GalleryFixture, ALockedTileOpensNothingAndAnUnlockedOneEnlarges) {
    LockAll(true);
    ASSERT_TRUE(Tap("Canvas/SideMenu/Gallery"));
    const std::string tiles = "Canvas/GalleryWindow/Panel/Memories/View/Content/";
    std::string set = admin->administratorSO->administratorName;
    // Tiles count from 1 and pictures from 0, so tile 2 is the locked pictures[1] and tile 1 the
    // open pictures[0]. The click is invoked directly, so the refusal has to come from its
    // handler.
    At(tiles + set + "2").GetComponent<Button>()->onClick.Invoke();
    w.Frames(1);
    EXPECT_FALSE(Shown("Canvas/ZoomWindow")) << "a locked tile opens nothing";
    ASSERT_TRUE(Tap(tiles + set + "1"));
    EXPECT_TRUE(Shown("Canvas/ZoomWindow"));
    EXPECT_EQ(At("Canvas/ZoomWindow/Panel/Picture").GetComponent<Image>()->sprite,
              Set().pictures[0].picture);
}

TEST(EndOfDayQueue, EachClosedWindowShowsTheNextNotification) {
    test::TestWorld w;
    auto& queue = w.root().CreateChild("queue").AddComponent<EndGameNotificationsQueue>();
    Node& window = w.root().CreateChild("window");
    window.AddComponent<EndGameNotificationsDisableCheck>();
    w.scene().Build();
    std::vector<int> shown;
    // Adding shows nothing by itself; otherwise the first check would find more than the 1. Each
    // closing then shows one notification, oldest first, and the third finds the queue empty.
    queue.AddNotification([&] { shown.push_back(1); });
    queue.AddNotification([&] { shown.push_back(2); });
    window.SetActive(false);
    EXPECT_EQ(shown, std::vector<int>{1});
    window.SetActive(true);
    window.SetActive(false);
    window.SetActive(true);
    window.SetActive(false);
    EXPECT_EQ(shown, (std::vector<int>{1, 2})) << "an empty queue does nothing";
}

TEST_F(GameSceneFixture, TheNewsScreenGreetsANewPlayerUntilTheToggleIsTicked) {
    Start("English", true);
    w.Seconds(2.5);
    ASSERT_TRUE(Shown("Canvas/NewsWindow"));
    EXPECT_FALSE(Label("Canvas/NewsWindow/Panel/Body").empty()) << "the news of the language";
    ASSERT_TRUE(Tap("Canvas/NewsWindow/Panel/DontShowAgain"));
    // Stored when the toggle is ticked, before the window is closed, so the choice does not depend
    // on how the window is left.
    EXPECT_EQ(w.engine().prefs().GetInt("dontShowNewsScreenAgain"), 1);
    ASSERT_TRUE(Tap("Canvas/NewsWindow/Panel/Close"));
    EXPECT_FALSE(Shown("Canvas/NewsWindow"));
}

TEST_F(GameSceneFixture, TheCoinsControlEarnsItsAmountWithOneBreakWhileTheShopIsClosed) {
    Start("English");
    w.Seconds(2.5);
    std::int32_t before = gm->playerHandler->GetMoney();
    ASSERT_TRUE(Tap("Canvas/WatchForCoins"));
    ASSERT_TRUE(Shown("Canvas/WatchAdsWindow"));
    ASSERT_TRUE(Tap("Canvas/WatchAdsWindow/Panel/Yes"));
    EXPECT_TRUE(Shown("Canvas/AdBreak"));
    EXPECT_FALSE(Label("Canvas/AdBreak/Card/Tip").empty()) << "a tip of the current language";
    // Gives the break time to run out; the break and the window that offered it must then both be
    // gone, with the 50 coins paid once.
    w.Seconds(5);
    EXPECT_FALSE(Shown("Canvas/AdBreak"));
    EXPECT_FALSE(Shown("Canvas/WatchAdsWindow"));
    EXPECT_EQ(gm->playerHandler->GetMoney(), before + 50);
    EXPECT_TRUE(Shown("Canvas/Toast"));
    EXPECT_EQ(Label("Canvas/Toast/Text"), "+50 coins in your wallet!")
        << "the reward said out loud";
}

TEST_F(GameSceneFixture, RatingFromThePromptOpensTheGamesPageAndUnlocksMelonSoda) {
    Start("English");
    w.Seconds(2.5);
    At("Canvas/RateUsWindow").SetActive(true);
    w.Seconds(0.5);
    ASSERT_TRUE(Tap("Canvas/RateUsWindow/Panel/Sure"));
    EXPECT_TRUE(gm->inventory->GetItem("MelonSoda")->isUnlocked);
    EXPECT_EQ(Label("Canvas/Toast/Text"), "Thank you! Melon Soda is now on your menu.");
    // The test platform lists the addresses opened; comparing the whole list also shows that one
    // tap opens the page once.
    EXPECT_EQ(w.platform().openedAddresses,
              std::vector<std::string>{"https://github.com/kotoribento/kotori-bento"});
    w.Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/RateUsWindow"));
}

}  // namespace
}  // namespace kb
