/*
 * Follows a rewarded video from the request to the reward. An item button, an outfit button or the
 * coins control adds itself to the offer's list and the dialog opens; Purchase starts the break,
 * and at its end the waiting requesters are served and the list is emptied. Declining empties the
 * list without a reward, while a failed show leaves it as it was. The fixture builds a small shop
 * around these parts, with a mode and a key that make loading or showing fail on demand, and lets
 * time pass to play a break.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "administrators/Administrator.h"
#include "administrators/AdministratorCharacters.h"
#include "administrators/AdministratorHandler.h"
#include "administrators/SelectOutfitAdminButton.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "orders/ItemButton.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "rewards/AdService.h"
#include "rewards/AdsInitializer.h"
#include "rewards/RewardedAd.h"
#include "rewards/WatchAdsScreen.h"
#include "rewards/WatchToGetCoins.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

// Length of the video break in seconds; the tests below advance the world by fractions of it.
constexpr float kBreak = 5;

// A locked food item earned only by watching a video.
void AdLockedItem(const test::TempDir& dir, const std::string& name) {
    // Of the lock flags only the one for ads is set. The buying price of 200 therefore is not what
    // keeps the item closed, and a video alone must be able to unlock it.
    Json record = {
        {"type", "ItemSOBuilder"},    {"itemName", name},       {"bentoCategory", "Carbs"},
        {"foodMenuType", "Japanese"}, {"buyPrice", 200},        {"sellPrice", 5},
        {"levelToUnlock", 0},         {"itemSprite", name},     {"itemIcon", nullptr},
        {"isUnlocked", false},        {"isPriceLocked", false}, {"isADsLocked", true},
        {"isLevelLocked", false},     {"isRateUsLocked", false}};
    dir.WriteFile("records/Food/Slot1/Japanese/" + name + ".json", record.dump());
}

// The shop over a small catalogue with the video service, the offer dialog, the coins control,
// the music and one item button for the ad-locked "Dango".
struct AdsFixture : ::testing::Test {
    // Comes before the shop so that it is destroyed after it; the raw pointers below refer to
    // parts inside the shop and are valid until the shop is reset.
    test::TempDir assets;
    std::unique_ptr<test::ShopWorld> shop;
    AdService* service = nullptr;
    RewardedAd* videos = nullptr;
    WatchAdsScreen* offer = nullptr;
    WatchToGetCoins* coins = nullptr;
    AudioSource* music = nullptr;
    ItemButton* dango = nullptr;
    Node* dialog = nullptr;

    // The defaults give a service that loads and rewards. Mode and key go into the settings before
    // Start, because the first video is already loaded while the shop starts.
    void Make(const std::string& mode = "reward", const std::string& key = "0a1b2c3d4") {
        test::Catalogue catalogue(assets);
        catalogue.Item("Gohan", BentoParts::Carbs, 5);
        AdLockedItem(assets, "Dango");
        catalogue.Customer("Taro", 0);
        for (const char* a : {"Tomaki", "Rensu", "Oburo", "Velim", "Sorafu", "Gideli", "Amiru",
                              "Lumika", "MomoChiri", "Esuka"})
            catalogue.Administrator(a, "Gohan");
        // The clip needs a file of its name, but the tests ask only whether it plays, so an empty
        // one will do.
        assets.WriteFile("Sounds/Music.wav", "");
        shop = std::make_unique<test::ShopWorld>(assets);
        Engine& engine = shop->world.engine();
        engine.settings().Set("adsKey", key);
        engine.settings().Set("ads", mode);
        Node& root = shop->world.root();
        music = &root.CreateChild("music").AddComponent<AudioSource>();
        music->clip = "Music";
        music->loop = true;
        music->playOnAwake = true;
        Node& ads = root.CreateChild("ads");
        service = &ads.AddComponent<AdService>();
        shop->gm.AdsInitializer = &ads.AddComponent<AdsInitializer>();
        videos = &ads.AddComponent<RewardedAd>();
        videos->musicClip = music;
        dialog = &root.CreateChild("dialog");
        dialog->SetActive(false);
        offer = &root.CreateChild("offer").AddComponent<WatchAdsScreen>();
        offer->showAdScreen = dialog;
        coins = &root.CreateChild("coins").AddComponent<WatchToGetCoins>();
        Node& button = root.CreateChild("Dango");
        button.AddComponent<Button>();
        dango = &button.AddComponent<ItemButton>();
        dango->item = "Dango";
        // The button looks up its lock and price tag by the names of its children, so these nodes
        // stand in for the ones of the game scene.
        button.CreateChild("Picture");
        Node& lock = button.CreateChild("Lock");
        lock.CreateChild("Padlock");
        lock.CreateChild("Tag");
        lock.CreateChild("Price").AddComponent<Text>();
        shop->Start();
    }
    std::int32_t Money() const { return shop->player.GetMoney(); }
    bool DangoUnlocked() const { return shop->Item("Dango")->isUnlocked; }
    // The extra tenth of a second carries the world safely past the end of the break, whatever the
    // rounding of the frames.
    void PlayBreak() { shop->world.Seconds(kBreak + 0.1); }
};

TEST_F(AdsFixture, AnAdLockedItemTappedWhileClosedIsEarnedByWatchingTheBreak) {
    Make();
    // Tapping a locked item while the shop is closed opens the offer; the break does not start
    // until Purchase.
    dango->HandleClick();
    EXPECT_TRUE(dialog->activeSelf());
    offer->Purchase();
    EXPECT_TRUE(service->breakPlaying());
    // Half of the break is 2.5 seconds, too early for the reward. The second half with its small
    // surplus reaches the end.
    shop->world.Seconds(kBreak / 2);
    EXPECT_FALSE(DangoUnlocked()) << "the reward comes at the end of the break";
    shop->world.Seconds(kBreak / 2 + 0.1);
    EXPECT_TRUE(DangoUnlocked());
    EXPECT_TRUE(dango->isUnlocked);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(service->IsRewardedVideoAvailable()) << "the next video is loaded at once";
}

// The button keeps its lock overlay and price tag between changes of the day: whichever of them
// is renamed, made again, destroyed or shadowed by a namesake before it, the one found now is
// the one it shows and labels from then on.
TEST_F(AdsFixture, ALockMadeAgainIsTheOneTheButtonShowsAndLabels) {
    Make();
    Node& button = dango->node();
    Node* old = button.Find(ItemButton::kLockName);
    ASSERT_TRUE(old && old->activeSelf());
    // The text the button wrote at the start is the reference: later locks begin as "stale" and
    // must come to show this same label.
    const std::string label = old->Find(ItemButton::kPriceName)->GetComponent<Text>()->text;
    // A lock in the button's place, hidden and labelled "stale" until the button finds it.
    auto makeLock = [&](int index) -> Node& {
        auto lock = std::make_unique<Node>(ItemButton::kLockName);
        lock->SetActive(false);
        lock->CreateChild(ItemButton::kPriceName).AddComponent<Text>().text = "stale";
        return button.AddChild(std::move(lock), index);
    };
    auto priceOf = [](Node& lock) -> Text& {
        return *lock.Find(ItemButton::kPriceName)->GetComponent<Text>();
    };
    struct Step {
        const char* what;
        std::function<Node&()> change;  // the lock the button should show after it
    };
    // The steps build on each other. The first leaves the old lock renamed and a new one in use;
    // the second puts another in front; the third destroys that one, which brings the earlier one
    // back; the fourth renames the price tag of the survivor and adds a new one. Reordering them
    // would change what each step finds.
    const Step steps[] = {
        {"the lock renamed and made again",
         [&]() -> Node& {
             old->SetName("Old");
             old->SetActive(false);
             return makeLock(-1);
         }},
        {"a namesake put before it", [&]() -> Node& { return makeLock(0); }},
        {"the one shown destroyed",
         [&]() -> Node& {
             Node* shown = button.Find(ItemButton::kLockName);
             shown->SetActive(false);
             shown->Destroy();
             Node* next = nullptr;
             // The destroyed lock is still among the children until the next frame, so the search
             // has to step over it. The second step guarantees that another one is there.
             for (std::size_t i = 0; i < button.childCount() && !next; ++i)
                 if (Node* c = button.child(i); c != shown && c->name() == ItemButton::kLockName)
                     next = c;
             // Hidden and relabelled so that the checks can succeed only if the button really
             // refreshes this lock, which it had already shown earlier.
             next->SetActive(false);
             priceOf(*next).text = "stale";
             return *next;
         }},
        {"its price tag made again",
         [&]() -> Node& {
             Node& lock = *button.Find(ItemButton::kLockName);
             lock.Find(ItemButton::kPriceName)->SetName("Old price");
             lock.CreateChild(ItemButton::kPriceName).AddComponent<Text>().text = "stale";
             return lock;
         }},
    };
    for (const Step& step : steps) {
        Node& lock = step.change();
        // The change of state makes the button refresh its lock and label; without it the replaced
        // nodes would keep their stale look.
        dango->ChangeCurrentState(ItemButton::State::STOPPED);
        EXPECT_TRUE(lock.activeSelf()) << step.what;
        EXPECT_FALSE(old->activeSelf()) << step.what;
        EXPECT_EQ(priceOf(lock).text, label) << step.what;
        shop->world.Frames(1);  // the destroyed lock goes
    }
}

TEST_F(AdsFixture, DecliningCreditsNothingAndALaterRewardReachesNoOne) {
    Make();
    std::int32_t before = Money();
    dango->HandleClick();
    coins->WatchAd(50);
    // Two requests are waiting, one from the item and one from the coins. Cancelling must drop
    // both and also clear the coins' amount.
    EXPECT_EQ(offer->onAdRewarded.size(), 2u);
    offer->CancelPurchase();
    EXPECT_EQ(offer->onAdRewarded.size(), 0u);
    EXPECT_EQ(coins->reward, 0);
    EXPECT_FALSE(dialog->activeSelf());
    // A further break does play here, which shows that the missing reward comes from the empty
    // list and not from a missing video.
    offer->Purchase();
    PlayBreak();
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(DangoUnlocked());
}

TEST_F(AdsFixture, CoinsAreCreditedOncePerRequest) {
    Make();
    std::int32_t before = Money();
    coins->WatchAd(50);
    EXPECT_EQ(coins->reward, 50);
    offer->Purchase();
    PlayBreak();
    EXPECT_EQ(Money(), before + 50);
    EXPECT_EQ(coins->reward, 0);
    // The second break ends like the first, but the amount went back to 0 after the credit, so the
    // money stays at 50 above the start.
    offer->Purchase();
    PlayBreak();
    EXPECT_EQ(Money(), before + 50) << "a second reward without a new request credits nothing";
}

TEST_F(AdsFixture, OneBreakSatisfiesAnItemAndCoinsPendingTogether) {
    Make();
    std::int32_t before = Money();
    dango->HandleClick();
    // Both requests join the same list, so a single break unlocks the item, credits 30 and leaves
    // the list empty.
    coins->WatchAd(30);
    offer->Purchase();
    PlayBreak();
    EXPECT_TRUE(DangoUnlocked());
    EXPECT_EQ(Money(), before + 30);
    EXPECT_EQ(offer->onAdRewarded.size(), 0u);
}

TEST_F(AdsFixture, TheMusicStopsDuringTheBreakAndPlaysAfterIt) {
    Make();
    ASSERT_TRUE(music->isPlaying());
    coins->WatchAd(10);
    offer->Purchase();
    // Two frames are enough for the break to begin and the music to stop, and far too short for it
    // to end.
    shop->world.Frames(2);
    EXPECT_FALSE(music->isPlaying());
    PlayBreak();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AdsFixture, AFailedShowKeepsTheDialogAndTheRequestsAndGivesNothing) {
    Make("show-fails");
    std::int32_t before = Money();
    dango->HandleClick();
    coins->WatchAd(50);
    offer->Purchase();
    EXPECT_FALSE(service->breakPlaying());
    // Waits as long as a break would take, to show that no late reward arrives after the failed
    // show.
    PlayBreak();
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(offer->onAdRewarded.size(), 2u) << "requesters wait for the player's next answer";
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(DangoUnlocked());
    EXPECT_TRUE(music->isPlaying());
    offer->CancelPurchase();
    EXPECT_EQ(offer->onAdRewarded.size(), 0u);
}

TEST_F(AdsFixture, LoadFailuresAreLoggedWithTheServiceText) {
    struct Case {
        const char* mode;
        const char* key;
        const char* text;
    };
    for (const Case& c :
         {Case{"load-fails", "0a1b2c3d4", "code 509: no video to load"},
          Case{"reward", "not-a-key", "code 508: the service was not initialised"}}) {
        // Capturing must begin before Make, since the failure is already logged during the start.
        // The first case has a good key but no video; the second has a key of the wrong form, so
        // the service is not initialised in the first place.
        LogCapture log;
        Make(c.mode, c.key);
        EXPECT_TRUE(log.Contains(std::string("Rewarded video failed to load: ") + c.text,
                                 LogLevel::Warning))
            << c.mode << " " << c.key;
        EXPECT_FALSE(service->IsRewardedVideoAvailable());
        // With no video loaded, accepting the offer must not start a break.
        offer->Purchase();
        EXPECT_FALSE(service->breakPlaying());
        // Takes the old shop down before the next case builds another over the same folder; the
        // fixture's pointers are stale until Make sets them again.
        shop.reset();
    }
}

TEST_F(AdsFixture, TheBreakRunsOnRealTimeAndStandsStillWhileTheGameIsPaused) {
    Make();
    coins->WatchAd(10);
    std::int32_t before = Money();
    // Stops game time altogether, so the break can advance only on real time.
    shop->world.engine().clock().timeScale = 0;
    offer->Purchase();
    shop->world.Seconds(1);
    shop->world.engine().SetApplicationPaused(true);
    shop->world.Seconds(kBreak);
    EXPECT_TRUE(service->breakPlaying());
    // One second of five was played before the pause, so progress stands near 0.2, and the five
    // paused seconds must add nothing. The tolerance of 0.02 allows for a tenth of a second.
    // Resuming leaves four seconds to go.
    EXPECT_NEAR(service->breakProgress(), 1 / kBreak, 0.02);
    shop->world.engine().SetApplicationPaused(false);
    shop->world.Seconds(kBreak - 1 + 0.1);
    EXPECT_FALSE(service->breakPlaying());
    EXPECT_EQ(Money(), before + 10);
}

TEST_F(AdsFixture, ALockedOutfitEarnedByVideoBecomesTheAdministratorsOutfit) {
    Make();
    auto& amiru = shop->Admin<AmiruScripts>();
    Node& button = shop->world.root().CreateChild("outfit");
    button.AddComponent<Button>();
    button.CreateChild("Picture").AddComponent<Image>();
    Node& cover = button.CreateChild("Lock");
    auto& outfit = button.AddComponent<SelectOutfitAdminButton>();
    outfit.administrator = &amiru;
    outfit.outfitIndex = 1;
    // The outfit button is added after the shop has started, so it needs a frame to start itself
    // and read the locked state.
    shop->world.Frames(1);
    ASSERT_FALSE(outfit.isUnlocked);
    EXPECT_TRUE(cover.activeSelf());
    outfit.OnClick();
    EXPECT_TRUE(dialog->activeSelf());
    offer->Purchase();
    PlayBreak();
    EXPECT_TRUE(outfit.isUnlocked);
    // The reward has to reach the administrator's own record and become the chosen outfit;
    // unlocking the button alone would not be enough.
    EXPECT_TRUE(amiru.administratorSO->adminOutfits[1].isUnlocked);
    EXPECT_EQ(amiru.selectOutfitIndex, 1);
    EXPECT_FALSE(cover.activeSelf());
}

TEST(AdServiceTest, TheKeyIsNineHexadecimalCharacters) {
    // Upper and lower case both pass. Eight or ten characters fail on length, and a "g" in the
    // last place fails although the length of nine is right.
    for (auto [key, valid] :
         {std::pair{"0a1b2c3d4", true}, std::pair{"ABCDEF789", true}, std::pair{"0a1b2c3d", false},
          std::pair{"0a1b2c3d45", false}, std::pair{"0a1b2c3dg", false}, std::pair{"", false}})
        EXPECT_EQ(AdService::IsValidKey(key), valid) << key;
}

}  // namespace
}  // namespace kb
