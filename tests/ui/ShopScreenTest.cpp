#include <gtest/gtest.h>

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "app/Inspect.h"
#include "app/Tap.h"
#include "core/EndGameNotificationsDisableCheck.h"
#include "core/EndGameNotificationsQueue.h"
#include "app/GameComponents.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "i18n/TranslationHandler.h"
#include "orders/BentoHandler.h"
#include "orders/OrderHandler.h"
#include "records/ContentLoader.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "support/TestWorld.h"
#include "tutorial/Tutorial.h"

namespace kb {
namespace {

// The shipped game scene on the virtual clock, tapped through the real pointer routing.
struct GameSceneFixture : ::testing::Test {
    test::TestWorld w{KB_SOURCE_ASSETS};
    GameManager* gm = nullptr;

    // A player who has asked not to see the news screen, unless `news`.
    void Start(const char* language = nullptr, bool news = false) {
        RegisterGameComponents();
        w.engine().settings().LoadFile(std::string(KB_SOURCE_ASSETS) + "/settings.json");
        if (language) w.engine().prefs().SetString("CurrentLanguage", language);
        // These tests are about the shop itself, as a player who has seen the tutorials has it.
        for (const char* key : kTutorialFlags) w.engine().prefs().SetInt(key, 1);
        if (!news) w.engine().prefs().SetInt("dontShowNewsScreenAgain", 1);
        w.engine()
            .AddScene(
                SceneLoader::Load(w.engine(), std::string(KB_SOURCE_ASSETS) + "/scenes/game.json"))
            .Build();
        gm = GameManager::Instance;
        w.Seconds(3.5);  // the loading screen hides 2 s after the save is restored
    }
    Node& At(const std::string& path) {
        Node* n = app::FindNode(w.engine(), path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    std::string Label(const std::string& path) { return At(path).GetComponent<Text>()->text; }
    // Taps as a finger would; false when the control could not be tapped.
    bool Tap(const std::string& path) {
        Node& n = At(path);
        if (!app::TapProblem(w.engine(), n).empty()) return false;
        w.Tap(n.WorldCenter());
        w.Seconds(0.5);  // windows opened by the tap finish popping in
        return true;
    }
    void ChooseEnglish() {
        ASSERT_TRUE(Tap("Canvas/LanguageWindow/Panel/English"));
        w.Seconds(2.1);
        ASSERT_TRUE(Tap("Canvas/LanguageWindow/Panel/Close"));
    }
};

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

TEST_F(GameSceneFixture, AStoredLanguageIsAppliedAtStartWithoutTheWindow) {
    Start("Spanish");
    w.Seconds(1);
    EXPECT_FALSE(Shown("Canvas/LanguageWindow"));
    EXPECT_EQ(TranslationHandler::Instance->currentTranslation, Translations::Spanish);
    EXPECT_EQ(Label("Canvas/EndDayScreen/Panel/Nice/Label"),
              TranslationHandler::Instance->gameText.niceText);
}

TEST_F(GameSceneFixture, TheSignOpensTheDayOnlyWhileTheShopIsClosed) {
    Start("English");
    ASSERT_TRUE(Tap("Canvas/SignHolder/Sign"));
    EXPECT_TRUE(Shown("Canvas/StartDayWindow"));
    ASSERT_TRUE(Tap("Canvas/StartDayWindow/Panel/Go"));
    w.Seconds(1.5);
    EXPECT_EQ(gm->currentState, GameManager::GameState::PREPARING);
    EXPECT_FALSE(Shown("Canvas/StartDayWindow"));
    At("Canvas/SignHolder/Sign").GetComponent<Button>()->onClick.Invoke();
    w.Frames(2);
    EXPECT_FALSE(Shown("Canvas/StartDayWindow")) << "a tap on the sign during the day does nothing";
}

TEST_F(GameSceneFixture, ItemButtonsFollowTheDayAndBuyLockedItems) {
    Start("English");
    const std::string ramen = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Ramen";
    const std::string gohan = "Canvas/ItemPanel/Japanese/Carbs/Buttons/Gohan";
    EXPECT_FALSE(Tap(gohan)) << "unlocked items wait for an order";
    EXPECT_EQ(Label(ramen + "/Lock/Price"), "Lv: 6");
    EXPECT_TRUE(Tap(ramen));
    EXPECT_FALSE(Shown("Canvas/PurchaseWindow")) << "below its level a tap does nothing";

    auto& player = *gm->playerHandler;
    player.SetXP(474 + 182);  // level 4 -> a level short
    player.SetXP(850);        // level 5
    player.SetXP(1056);       // level 6
    w.Frames(1);
    EXPECT_EQ(Label(ramen + "/Lock/Price"), "350");
    ASSERT_TRUE(Tap(ramen));
    EXPECT_TRUE(Shown("Canvas/PurchaseWindow"));
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/Yes"));
    EXPECT_TRUE(Shown("Canvas/PurchaseWindow/NotEnough"));
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/NotEnough/Panel/Close"));
    w.Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/PurchaseWindow"));

    player.SetMoney(350);
    ASSERT_TRUE(Tap(ramen));
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/Yes"));
    EXPECT_EQ(player.GetMoney(), 0);
    EXPECT_TRUE(gm->inventory->GetItem(std::string("Ramen"))->isUnlocked);
    EXPECT_FALSE(Shown(ramen + "/Lock"));
    auto* oburo = At("Managers/Administrators/Oburo").GetComponent<Administrator>();
    EXPECT_TRUE(gm->administratorHandler->IsAdminUnlocked(oburo)) << "Ramen unlocks Oburo";
}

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
    Node* first = place.child(0);
    Vec2 second = place.child(1)->WorldCenter();
    w.Frames(1);
    w.Tap(second);
    EXPECT_EQ(gm->bentoHandler->GetItemsInBento().size(), 1u);
    ASSERT_EQ(place.childCount(), 1u);
    EXPECT_EQ(place.child(0), first) << "only the tapped picture goes";
}

TEST_F(GameSceneFixture, LevelUpsWaitForTheEndOfDayWindowsAndListTheLevelsNewThings) {
    Start("English");
    w.Seconds(1);  // the save (none here) has been restored
    EXPECT_FLOAT_EQ(At("Canvas/TopBar/Level/Xp").GetComponent<Slider>()->value(), 0)
        << "100 xp at level 1";
    gm->playerHandler->AddXP(204);  // 304: level 2
    w.Frames(1);
    EXPECT_FALSE(Shown("Canvas/LevelUpWindow")) << "shown once the end-of-day windows close";
    At("Canvas/EndDayScreen").SetActive(true);
    At("Canvas/EndDayScreen").SetActive(false);
    w.Frames(1);
    ASSERT_TRUE(Shown("Canvas/LevelUpWindow"));
    EXPECT_EQ(Label("Canvas/LevelUpWindow/Panel/Level/Value"), "2");
    EXPECT_EQ(Label("Canvas/TopBar/Level/Value"), "2");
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
    EXPECT_FALSE(Tap("Canvas/AdminWindow/Panel/Details/Activate"))
        << "a locked administrator cannot be chosen";
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Details/Back"));

    gm->administratorHandler->UnlockAdministrator(
        gm->inventory->GetItem(std::string("Ramen")).get());
    w.Seconds(0.5);
    ASSERT_TRUE(Tap("Canvas/AdminUnlockedWindow/Panel/Close")) << "the unlock is congratulated";
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Oburo"));
    ASSERT_TRUE(Tap("Canvas/AdminWindow/Panel/Details/Activate"));
    EXPECT_EQ(gm->administratorHandler->currentAdministrator, oburo);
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
    EXPECT_EQ(memory.rfind("AmiruMemory", 0), 0u) << memory;
    EXPECT_TRUE(gallery->GetPicture(memory).isUnlocked)
        << "the first memory of a set is always unlocked";
    At("Canvas/EndDayScreen").SetActive(false);
    ASSERT_TRUE(Tap("Canvas/SideMenu/Gallery"));
    std::string tile = "Canvas/GalleryWindow/Panel/View/Content/Amiru" +
                       memory.substr(std::string("AmiruMemory").size());
    EXPECT_FALSE(Shown(tile + "/Cover"));
    EXPECT_TRUE(Shown("Canvas/GalleryWindow/Panel/View/Content/Tomaki1/Cover"));
}

TEST(EndOfDayQueue, EachClosedWindowShowsTheNextNotification) {
    test::TestWorld w;
    auto& queue = w.root().CreateChild("queue").AddComponent<EndGameNotificationsQueue>();
    Node& window = w.root().CreateChild("window");
    window.AddComponent<EndGameNotificationsDisableCheck>();
    w.scene().Build();
    std::vector<int> shown;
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
    w.Seconds(5);
    EXPECT_FALSE(Shown("Canvas/AdBreak"));
    EXPECT_FALSE(Shown("Canvas/WatchAdsWindow"));
    EXPECT_EQ(gm->playerHandler->GetMoney(), before + 50);
}

TEST_F(GameSceneFixture, RatingFromThePromptOpensTheStoreAndUnlocksMelonSoda) {
    Start("English");
    w.Seconds(2.5);
    At("Canvas/RateUsWindow").SetActive(true);
    w.Seconds(0.5);
    ASSERT_TRUE(Tap("Canvas/RateUsWindow/Panel/Sure"));
    EXPECT_TRUE(gm->inventory->GetItem("MelonSoda")->isUnlocked);
    EXPECT_EQ(w.platform().openedAddresses,
              std::vector<std::string>{"market://details?id=com.kotoribento.game"});
    w.Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/RateUsWindow"));
}

}  // namespace
}  // namespace kb
