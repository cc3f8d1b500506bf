/*
 * Plays whole days in a simulated shop to check what the administrators add to order time, order
 * price, day length and the day's reward, and how they are unlocked, voiced and described. The
 * fixture writes a small catalogue, Make builds the shop from it and records figures at state
 * changes, and the helpers then drive the game from one resting state to the next. Catalogue
 * entries have to be written before Make, and the current administrator chosen before OpenDay if
 * the first day is to be theirs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "administrators/AdministratorCharacters.h"
#include "engine/Random.h"
#include "i18n/TranslationHandler.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

using State = GameManager::GameState;

// Shared ground for the tests: a temporary asset folder, the catalogue written into it and the
// shop made from it. The catalogue is initialised from assets, so assets has to be declared first.
struct AdministratorsFixture : ::testing::Test {
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    std::unique_ptr<test::ShopWorld> shop;
    // Per order: seconds the boost added to the order timer, and money added after the outcome.
    std::vector<float> timeAdded;
    std::vector<int> priceAdded;
    std::vector<float> dayLeft;  // the day timer as each order's preparing begins
    // Holds the subscriptions of the recording listener; the boost test empties it before making
    // each new shop.
    std::vector<Subscription> subs;

    void SetUp() override {
        // A fixed seed makes the run repeatable; TearDown takes it away again so that it does not
        // carry over into other tests.
        Random::SetRunSeed(11);
        catalogue.Item("Gohan", BentoParts::Carbs, 40);
        catalogue.Item("Karaage", BentoParts::Protein, 30);
        catalogue.Item("Senbei", BentoParts::Carbs, 5, false);
        catalogue.Customer("Hana", 1);
        for (const char* name : {"Tomaki", "Rensu", "Oburo", "Velim", "Sorafu", "Gideli", "Amiru",
                                 "Lumika", "MomoChiri", "Esuka"})
            catalogue.Administrator(name, "Senbei");
    }
    void TearDown() override { Random::SetRunSeed(std::nullopt); }

    // Builds the shop and attaches the recorder before Start, so that state changes from the very
    // beginning are seen. priceAtEnd is captured by value in a mutable lambda: it lives on inside
    // the listener from one state change to the next, after Make has returned.
    void Make() {
        shop = std::make_unique<test::ShopWorld>(assets);
        int priceAtEnd = 0;
        subs.push_back(shop->gm.onGameStateChanged.Subscribe(
            [this, priceAtEnd](Component*, const GameManager::GameStateChanged& e) mutable {
                auto& orders = shop->orders;
                // Each order passes here once, so timeAdded and dayLeft gain one entry per order
                // begun, including one that is never finished.
                if (e.state == State::PREPARING) {
                    timeAdded.push_back(orders.orderCurrentTimer - orders.orderDefaultTimer);
                    dayLeft.push_back(shop->gm.GetTimer());
                }
                // The price is noted on entering ADMIN_END and compared on reaching DELIVERING,
                // which leaves only what was added in between: a timed-out order at 0 that arrives
                // with 2 records 2.
                if (e.state == State::ADMIN_END) priceAtEnd = orders.orderPrice;
                if (e.state == State::DELIVERING)
                    priceAdded.push_back(orders.orderPrice - priceAtEnd);
            }));
        shop->Start();
    }
    void Current(Administrator& a) { shop->admins.SetAdiministrator(&a); }

    // Serves (or lets time out) the order being prepared and runs to the next state of rest.
    void Finish(bool serve = true) {
        if (serve) shop->ServeOrder();
        ASSERT_TRUE(shop->RunUntil(State::DELIVERING));
        // Whether the day is over is asked at DELIVERING, because the answer decides which state
        // to wait for: END after the last order, PREPARING otherwise. A failed ASSERT leaves only
        // this helper, not the test that called it.
        const bool last = shop->gm.IsEndDay();
        ASSERT_TRUE(shop->RunUntil(last ? State::END : State::PREPARING));
        if (last) shop->world.Seconds(0.3);  // the payout
    }
    // Makes the order in progress the day's last.
    void LastOrder() { shop->gm.SetTimer(0); }
    // From END, through STOPPED, to the next day's first order.
    void NextDay() {
        // The shop rests in END until told to go on, so the first step is made by hand; the frames
        // after STOPPED let the shop run on a little before the day is opened.
        shop->gm.SetNextGameState();
        ASSERT_TRUE(shop->RunUntil(State::STOPPED));
        shop->world.Frames(20);
        shop->OpenDay();
    }
};

// One row of expected boosts. A zero means that the administrator leaves that figure alone; reward
// is the part added to a multiplier of 1, so 0.05 expects 1.05.
struct BoostCase {
    const char* name;
    std::function<Administrator&(test::ShopWorld&)> pick;
    float orderTime;
    int orderPrice;
    float reward;
    float dayTime;
};

// Gives a function that finds the character later instead of a reference now, because the tables
// are filled without regard to which shop will be asked; the boost test makes a new one for every
// row.
template <class T>
std::function<Administrator&(test::ShopWorld&)> Pick() {
    return [](test::ShopWorld& s) -> Administrator& { return s.Admin<T>(); };
}

// Each character gets a new shop and plays one served and one timed-out order, so that a boost
// tied to success, or one that piles up from order to order, would show.
TEST_F(AdministratorsFixture, EveryCharacterGrantsItsOwnBoostOnEveryOrder) {
    const BoostCase cases[] = {
        {"Tomaki", Pick<TomakiScripts>(), 0, 0, 0.05f, 0},
        {"Rensu", Pick<RensuScripts>(), 0, 0, 0.05f, 0},
        {"Oburo", Pick<OburoScripts>(), 1, 2, 0, 0},
        {"Velim", Pick<VelimScripts>(), 0, 3, 0, 0},
        {"Sorafu", Pick<SorafuScripts>(), 0, 0, 0.03f, 0},
        {"Gideli", Pick<GideliScripts>(), 0, 0, 0, 5},
        {"Amiru", Pick<AmiruScripts>(), 0, 0, 0.01f, 0},
        {"Lumika", Pick<LumikaScripts>(), 3, 0, 0, 0},
        {"MomoChiri", Pick<MomoChiriScripts>(), 3, 3, 0, 0},
        {"Esuka", Pick<EsukaScripts>(), 0, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The records belong to the fixture and outlive a shop, so the entries of the previous row
        // must go before the counts below can hold.
        timeAdded.clear();
        priceAdded.clear();
        dayLeft.clear();
        subs.clear();
        Make();
        Current(c.pick(*shop));
        EXPECT_EQ(shop->admins.currentAdministrator->AdministratorName(), c.name);
        shop->OpenDay();
        ASSERT_EQ(dayLeft.size(), 1u);
        EXPECT_FLOAT_EQ(dayLeft[0], shop->gm.dayLenght + c.dayTime);
        Finish();
        Finish(false);  // a time-out: the price is 0 before the end boost
        // Three orders were begun, the opening one and one after each finished order, but only two
        // reached DELIVERING.
        ASSERT_EQ(timeAdded.size(), 3u);
        ASSERT_EQ(priceAdded.size(), 2u);
        for (float t : timeAdded) EXPECT_FLOAT_EQ(t, c.orderTime);
        for (int p : priceAdded) EXPECT_EQ(p, c.orderPrice) << "failed orders too";
        // Two orders have been finished by now; a reward added per order would give Tomaki 1.10
        // where 1.05 is expected.
        EXPECT_FLOAT_EQ(shop->gm.rewardMultiplier, 1 + c.reward) << "once per day";
    }
}

// Checks the payout itself rather than the multiplier. Three orders are finished, so a bonus
// applied per order would come to about 1.03 instead of 1.01.
TEST_F(AdministratorsFixture, AmiruMultipliesTheDaysMoneyOnce) {
    Make();
    ASSERT_EQ(shop->admins.currentAdministrator, &shop->Admin<AmiruScripts>());
    const int wallet = shop->player.GetMoney();
    shop->OpenDay();
    Finish();
    Finish();
    LastOrder();
    Finish();
    ASSERT_EQ(shop->gm.currentState, State::END);
    const int dayMoney = shop->gm.GetDayMoney();
    // The payout is cut to whole money, which hides the difference on small sums: 20 pays 20 at
    // both 1.01 and 1.03, while 101 pays 102 and 104.
    ASSERT_GT(dayMoney, 100) << "large enough for 1.01 and 1.03 to pay differently";
    EXPECT_EQ(shop->player.GetMoney() - wallet,
              static_cast<int>(1.01f * static_cast<float>(dayMoney)));
}

// The day opens with Tomaki at 1.05 and is handed to Sorafu after one order. The multiplier has to
// stay until the day ends and become 1.03 on the next, neither replaced midway nor added up.
TEST_F(AdministratorsFixture, ChangingAdministratorMidDayKeepsThatDaysMultiplier) {
    Make();
    Current(shop->Admin<TomakiScripts>());
    shop->OpenDay();
    Finish();
    Current(shop->Admin<SorafuScripts>());
    LastOrder();
    Finish();
    EXPECT_FLOAT_EQ(shop->gm.rewardMultiplier, 1.05f);
    NextDay();
    EXPECT_FLOAT_EQ(shop->gm.rewardMultiplier, 1.03f) << "the next day is Sorafu's";
}

TEST_F(AdministratorsFixture, GideliLengthensOnlyTheFirstDayOfTheRun) {
    Make();
    Current(shop->Admin<GideliScripts>());
    shop->OpenDay();
    // Ending the day with its first order leaves exactly one dayLeft entry per day, so index 0 is
    // the first day and index 1 the second.
    LastOrder();
    Finish();
    NextDay();
    ASSERT_EQ(dayLeft.size(), 2u);
    EXPECT_FLOAT_EQ(dayLeft[0], shop->gm.dayLenght + 5);
    EXPECT_FLOAT_EQ(dayLeft[1], shop->gm.dayLenght) << "the second day is not lengthened";
}

// The purchase reaches the roster through the inventory's purchase event.
TEST_F(AdministratorsFixture, BuyingTheUnlockableItemUnlocksItsAdministratorOnce) {
    // Written again as locked before Make, since the fixture's SetUp entered both as unlocked.
    // Sharing one item shows that a purchase stops at the first match.
    catalogue.Administrator("Tomaki", "Senbei", false);
    catalogue.Administrator("Rensu", "Senbei", false);  // names the same item after Tomaki
    Make();
    std::vector<Administrator*> unlocked;
    auto s = shop->admins.onAdministratorUnlocked.Subscribe(
        [&](Component*, const AdministratorHandler::AdministratorUnlocked& e) {
            unlocked.push_back(e.administrator);
        });
    auto& tomaki = shop->Admin<TomakiScripts>();
    EXPECT_FALSE(shop->admins.IsAdminUnlocked(&tomaki));
    ItemRef senbei = shop->Item("Senbei");
    // Only the inventory is called here; the administrator's unlocking has to follow from that,
    // without a direct call to the roster.
    shop->inventory.PurchaseItem(senbei.get());
    EXPECT_TRUE(senbei->isUnlocked);
    EXPECT_TRUE(shop->admins.IsAdminUnlocked(&tomaki));
    EXPECT_FALSE(shop->admins.IsAdminUnlocked(&shop->Admin<RensuScripts>()))
        << "only the first in roster order";
    EXPECT_EQ(unlocked, std::vector<Administrator*>{&tomaki});
    // Every administrator in the catalogue names Senbei, so Gohan matches none and the list of
    // events must not grow.
    shop->admins.UnlockAdministrator(shop->Item("Gohan").get());
    EXPECT_EQ(unlocked.size(), 1u) << "an item nobody names unlocks nobody";
    Json state;
    shop->admins.ReportState(state);
    EXPECT_EQ(state["admin"]["name"], "Amiru");
    const Json& listed = state["admin"]["unlocked"];
    // Counts the name instead of just finding it, so that a second entry for the same
    // administrator would fail.
    EXPECT_TRUE(std::count(listed.begin(), listed.end(), Json("Tomaki")) == 1);
}

// Tomaki is locked, so the window for level 1 has a picture to show. The list is emptied before
// level 2 is asked, so that what is left can only come from the second call.
TEST_F(AdministratorsFixture, TheLevelUpWindowShowsTheAdministratorsItsLevelUnlocks) {
    catalogue.Administrator("Tomaki", "Senbei", false);
    Make();
    std::vector<std::string> pictures;
    shop->player.CollectLevelUnlocks(1, pictures);
    EXPECT_TRUE(std::count(pictures.begin(), pictures.end(), std::string("TomakiFull0")) == 1);
    pictures.clear();
    shop->player.CollectLevelUnlocks(2, pictures);
    EXPECT_TRUE(pictures.empty());
}

TEST_F(AdministratorsFixture, AComboSilencesGreetingsButNotSadLines) {
    catalogue.Administrator("Amiru", "Senbei", true, {"combo", "happyBento"});
    Make();
    // A reference, not a copy: later checks read the line spoken last at that moment.
    const std::string& voice = shop->audio.lastVoice();
    shop->OpenDay();
    EXPECT_EQ(voice, "AmiruWelcome");
    for (int i = 0; i < 3; ++i) Finish();  // the fourth order is announced as a combo
    ASSERT_TRUE(shop->admins.isCombo);
    // Marker is a line no administrator speaks here. If it is still the last one after the next
    // order, nothing was said in between; comparing with AmiruWelcome could not tell an old
    // greeting from a new one.
    shop->audio.PlayVoiceSFX("Marker");
    Finish();
    EXPECT_EQ(voice, "Marker") << "no greeting while the combo runs";
    Finish(false);
    EXPECT_EQ(voice, "AmiruWelcome") << "the failure reset the combo: greetings are back";
    EXPECT_FALSE(shop->admins.isCombo);
}

// The name ending in (Clone) shows that the character holds its own copy of the catalogue entry.
// Unlocking outfit 1 also selects it, and the picture then comes from that outfit.
TEST_F(AdministratorsFixture, CharactersWorkOnCopiesAndOutfitsUnlockOnTheirEntry) {
    Make();
    auto& amiru = shop->Admin<AmiruScripts>();
    ASSERT_TRUE(amiru.administratorSO);
    EXPECT_EQ(amiru.administratorSO->name, "Amiru(Clone)");
    shop->admins.UnlockAdministratorOutfit(&amiru, 1);
    EXPECT_EQ(amiru.selectOutfitIndex, 1);
    EXPECT_TRUE(amiru.administratorSO->adminOutfits[1].isUnlocked);
    EXPECT_EQ(amiru.CurrentOutfit()->adminFullImage, "AmiruFull1");
    shop->admins.UnlockAdministratorOutfit(&shop->Admin<TomakiScripts>(), 1);
    EXPECT_EQ(amiru.selectOutfitIndex, 1);
}

TEST_F(AdministratorsFixture, DescriptionsFollowTheLanguageOnceItIsAnnounced) {
    // The shop is built by hand instead of through Make, because the translation handler has to be
    // in the world before Start.
    shop = std::make_unique<test::ShopWorld>(assets);
    auto& translations =
        shop->world.root().CreateChild("translations").AddComponent<TranslationHandler>();
    shop->Start();
    GameText& text = translations.gameText;
    text.tomakiBonusText = "T";
    text.oburoBonusText = "O";
    text.velimBonusText = "V";
    text.gideliBonusText = "G";
    text.amiruBonusText = "A";
    text.lumikaBonusText = "L";
    text.momochiBonusText = "M";
    text.esukaBonusText = "E";
    auto& amiru = shop->Admin<AmiruScripts>();
    // The new texts are already in place at this point, yet the description is still the
    // catalogue's: it changes on the event, not when the texts do.
    EXPECT_EQ(amiru.administratorSO->rewardDescription, "Amiru helps") << "authored until then";
    translations.onTranslationUpdated.Raise(&translations, {});
    // Rensu and Sorafu are expected to show Tomaki's text, so ten characters share eight letters.
    const std::pair<std::function<Administrator&(test::ShopWorld&)>, const char*> cases[] = {
        {Pick<TomakiScripts>(), "T"}, {Pick<RensuScripts>(), "T"},  {Pick<OburoScripts>(), "O"},
        {Pick<VelimScripts>(), "V"},  {Pick<SorafuScripts>(), "T"}, {Pick<GideliScripts>(), "G"},
        {Pick<AmiruScripts>(), "A"},  {Pick<LumikaScripts>(), "L"}, {Pick<MomoChiriScripts>(), "M"},
        {Pick<EsukaScripts>(), "E"}};
    for (const auto& [pick, expected] : cases) {
        Administrator& a = pick(*shop);
        EXPECT_EQ(a.administratorSO->rewardDescription, expected) << a.AdministratorName();
    }
}

}  // namespace
}  // namespace kb
