/*
 * Covers the prompts and links around the game: the request for a rating, the store and privacy
 * addresses, and the news screen. The rating tests run a small shop and raise its day events by
 * hand, then look at the prompt, the preferences and the addresses handed to the platform. The
 * news tests need no shop; they tie a toggle to the handler and follow a single preference key. In
 * both fixtures the objects are wired up first and started last, so the components find their
 * settings when they begin.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/Toggle.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "rewards/NewsScreenHandler.h"
#include "rewards/OpenLink.h"
#include "rewards/RateUs.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

using State = GameManager::GameState;

// The bound is exclusive, unlike the sale draw of the relaxed bentos: a chance of 20 opens on 19
// but not on 20, and a chance of 0 does not open even on a draw of 0.
TEST(RateUsDraw, WithTheDefaultChanceDrawsBelowTwentyOpenThePrompt) {
    struct Case {
        float chance;
        int draw;
        bool opens;
    };
    for (const Case& c : {Case{20, 0, true}, Case{20, 19, true}, Case{20, 20, false},
                          Case{20, 99, false}, Case{0, 0, false}, Case{100, 99, true}})
        EXPECT_EQ(RateUs::DrawOpensPrompt(c.chance, c.draw), c.opens) << c.chance << " " << c.draw;
}

// The shop with a rate prompt that opens at every occasion, the reserved item "Melon" and a
// news screen.
struct RateFixture : ::testing::Test {
    // Declared before the shop so that the folder outlives the shop reading from it.
    test::TempDir assets;
    std::unique_ptr<test::ShopWorld> shop;
    RateUs* rate = nullptr;
    Node* prompt = nullptr;

    // Sets up everything the prompt depends on before Start. The package id ends up in the store
    // address. "Melon" is created locked, so that a rating has something to unlock, and the chance
    // of 100 opens the prompt on draws up to 99.
    void Make() {
        test::Catalogue catalogue(assets);
        catalogue.Item("Gohan", BentoParts::Carbs, 5);
        catalogue.Item("Melon", BentoParts::Drink, 6, false);
        catalogue.Customer("Taro", 0);
        for (const char* a : {"Tomaki", "Rensu", "Oburo", "Velim", "Sorafu", "Gideli", "Amiru",
                              "Lumika", "MomoChiri", "Esuka"})
            catalogue.Administrator(a, "Gohan");
        shop = std::make_unique<test::ShopWorld>(assets);
        shop->world.engine().settings().Set("packageId", "com.kotoribento.game");
        prompt = &shop->world.root().CreateChild("prompt");
        prompt->SetActive(false);
        rate = &shop->world.root().CreateChild("rate").AddComponent<RateUs>();
        rate->rateUsWindow = prompt;
        rate->objectToUnlock = "Melon";
        rate->chanceToOpenRateUsWindow = 100;
        shop->Start();
    }
    // The day cycle comes back to STOPPED at the end of a day.
    void EndDay() { shop->gm.onGameStateChanged.Raise(&shop->gm, {State::STOPPED}); }
};

TEST_F(RateFixture, ThePromptOpensOnlyWhenTheDayCycleStops) {
    Make();
    shop->gm.currentState = State::PREPARING;
    shop->gm.onGameStateChanged.Raise(&shop->gm, {State::PREPARING});
    EXPECT_FALSE(prompt->activeSelf());
    shop->gm.currentState = State::STOPPED;
    EndDay();
    EXPECT_TRUE(prompt->activeSelf());
}

TEST_F(RateFixture, ADayWithALevelUpEndsWithoutThePromptAndTheNextDayClearsThat) {
    Make();
    // The order matters: a level gained after the day begins suppresses the prompt at that day's
    // end, and the next beginning clears it. The amount of experience is meant to be large enough
    // for a level.
    shop->gm.onBeginDay.Raise(&shop->gm, {});
    shop->player.AddXP(100000);
    EndDay();
    EXPECT_FALSE(prompt->activeSelf());
    shop->gm.onBeginDay.Raise(&shop->gm, {});
    EndDay();
    EXPECT_TRUE(prompt->activeSelf());
}

TEST_F(RateFixture, RatingOpensTheStoreUnlocksTheReservedItemAndEndsThePrompts) {
    Make();
    ASSERT_FALSE(shop->Item("Melon")->isUnlocked);
    // One press has three effects: the preference is set to 1, the item is unlocked and exactly
    // one address is opened. Because of the preference the end of the day stays quiet although the
    // chance is 100.
    rate->RateButton();
    EXPECT_EQ(shop->world.engine().prefs().GetInt("rateUS"), 1);
    EXPECT_TRUE(shop->Item("Melon")->isUnlocked);
    ASSERT_EQ(shop->world.platform().openedAddresses.size(), 1u);
    EXPECT_EQ(shop->world.platform().openedAddresses[0],
              "market://details?id=com.kotoribento.game");
    EndDay();
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(RateFixture, TheGamesOwnHttpsPageTakesTheStoresPlace) {
    Make();
    const std::string store = "market://details?id=com.kotoribento.game";
    struct Case {
        const char* page;
        std::string opened;
    };
    // Just the https page replaces the store address. Plain http and a foreign market link both
    // fall back to the address built from the package id.
    for (const auto& c : std::vector<Case>{{"https://github.com/kotoribento/kotori-bento",
                                            "https://github.com/kotoribento/kotori-bento"},
                                           {"http://github.com/kotoribento/kotori-bento", store},
                                           {"market://details?id=elsewhere", store},
                                           {"", store}}) {
        // The setting changes between calls on the same component, so the address must be worked
        // out anew each time and not remembered.
        shop->world.engine().settings().Set("storePage", c.page);
        EXPECT_EQ(rate->StoreAddress(), c.opened) << c.page;
    }
}

TEST_F(RateFixture, ThePrivacyPageOpensOnlyAsAnHttpsAddress) {
    Make();
    auto& links = shop->world.root().CreateChild("links").AddComponent<OpenLink>();
    Settings& settings = shop->world.engine().settings();
    // There is no fallback here, in contrast to the store page: an http address opens nothing. The
    // same call works as soon as the setting holds an https one.
    settings.Set("privacyPolicy", "http://kotoribento.example.com/privacy");
    links.OpenPrivacyPolicy();
    EXPECT_TRUE(shop->world.platform().openedAddresses.empty());
    settings.Set("privacyPolicy", "https://kotoribento.example.com/privacy");
    links.OpenPrivacyPolicy();
    EXPECT_EQ(shop->world.platform().openedAddresses,
              std::vector<std::string>{"https://kotoribento.example.com/privacy"});
}

// A news screen with its toggle over a fresh preferences store.
struct NewsFixture : ::testing::Test {
    test::TestWorld w;
    Node* screen = nullptr;
    Toggle* toggle = nullptr;

    // A test that wants a stored preference must write it before calling this, because the handler
    // decides about the screen when the scene starts.
    void Start() {
        screen = &w.root().CreateChild("news");
        screen->SetActive(false);
        toggle = &screen->CreateChild("toggle").AddComponent<Toggle>();
        // Sets the field directly, before the listener below is added, so the starting state is
        // not taken for a choice by the player.
        toggle->isOn_ = false;
        auto& news = w.root().CreateChild("handler").AddComponent<NewsScreenHandler>();
        news.newsScreen = screen;
        news.dontShowAgain_Toggle = toggle;
        // The new value is not passed on, so the handler has to consult the toggle it was given.
        toggle->onValueChanged.AddListener([&news](bool) { news.SetDontShowAgain(); });
        w.scene().Build();
        w.Frames(1);
    }
};

TEST_F(NewsFixture, TickingThenClearingTheToggleDeletesTheKeySoTheScreenShowsAgain) {
    Start();
    EXPECT_TRUE(screen->activeSelf()) << "a fresh installation shows the news";
    toggle->SetIsOn(true);
    EXPECT_EQ(w.engine().prefs().GetInt("dontShowNewsScreenAgain"), 1);
    toggle->SetIsOn(false);
    // Clearing the tick removes the key instead of storing 0, which returns the preferences to the
    // state of a fresh installation.
    EXPECT_FALSE(w.engine().prefs().HasKey("dontShowNewsScreenAgain"));
}

TEST_F(NewsFixture, ATickedToggleKeepsTheScreenHiddenAtTheNextStart) {
    w.engine().prefs().SetInt("dontShowNewsScreenAgain", 1);
    Start();
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
}  // namespace kb
