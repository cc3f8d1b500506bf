/*
 * Checks the scenery part of the shop at three depths. Catalogue rules run on three hand-made
 * records, the flows of buying, choosing and saving run in a small shop built from JSON records,
 * and one check loads the real game scene. The handler holds working copies whose names end in
 * "(Clone)"; purchase buttons unlock them, the view offers the unlocked ones, and a slot shows the
 * chosen one. Fixtures are wired up first and started afterwards. The background picture drawn at
 * the start of each day is checked separately, with a seeded generator.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/GameComponents.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "persistence/SaveHandler.h"
#include "progression/PurchaseScreen.h"
#include "scenery/BackgroundRandomizer.h"
#include "scenery/ScenaryCustomizableButton.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationPurchaseButton.h"
#include "scenery/ScenaryCustomizationUI.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

namespace fs = std::filesystem;
using Category = ScenaryObjectCategory;

// The sprite follows from the name, so "Lamp" gets "LampSprite". A record passed below as
// Record(...).get() is a temporary that lives only until the end of that statement, so its pointer
// must not be kept.
std::shared_ptr<SCSOBuilder> Record(const std::string& name, Category category,
                                    bool unlocked = false) {
    auto r = std::make_shared<SCSOBuilder>();
    r->name = name;
    r->sprite = name + "Sprite";
    r->category = category;
    r->isUnlocked = unlocked;
    return r;
}

// The catalogue rules over a list of working copies set by hand.
struct CatalogueRules : ::testing::Test {
    // Members are built in the order they stand: the world has to come before the handler, which
    // is a component on a node under its root.
    test::TestWorld w;
    ScenaryCustomizationHandler& handler =
        w.root().CreateChild("scenery").AddComponent<ScenaryCustomizationHandler>();
    // The order of these records carries the rules checked below: "TableRed(Clone)" also contains
    // "Table" and stands before the record of that exact name.
    std::shared_ptr<SCSOBuilder> tableRed = Record("TableRed(Clone)", Category::Counter);
    std::shared_ptr<SCSOBuilder> table = Record("Table(Clone)", Category::Counter);
    std::shared_ptr<SCSOBuilder> lamp = Record("Lamp(Clone)", Category::Decoration, true);

    // Replaces the handler's list directly. No test on this fixture builds the scene or runs a
    // frame, so the list stays as set here.
    CatalogueRules() {
        handler.scenaryObjects = std::make_shared<RecordList<SCSOBuilder>>(
            RecordList<SCSOBuilder>{tableRed, table, lamp});
    }
};

TEST_F(CatalogueRules, ADefinitionFindsItsCopyAndReadsItsFlag) {
    // The definition passed in is itself locked, so the true can only come from the flag of the
    // copy "Lamp(Clone)".
    EXPECT_TRUE(handler.CheckIfIsUnlocked(Record("Lamp", Category::Decoration).get()));
    EXPECT_FALSE(handler.CheckIfIsUnlocked(Record("Table", Category::Counter).get()));
    EXPECT_FALSE(handler.CheckIfIsUnlocked(Record("Sofa", Category::Counter, true).get()))
        << "a record that matches nothing is locked, whatever its own flag";
}

TEST_F(CatalogueRules, TheFirstRecordContainingTheNameIsUnlockedWithOneEventNamingTheArgument) {
    auto definition = Record("Table", Category::Counter);
    std::vector<const SCSOBuilder*> announced;
    auto sub = handler.onScenaryObjectUnlocked.Subscribe(
        [&](Component*, const ScenaryCustomizationHandler::ScenaryObjectUnlocked& e) {
            announced.push_back(e.scenaryObject);
        });
    EXPECT_TRUE(handler.UnlockObject(definition.get()));
    EXPECT_TRUE(tableRed->isUnlocked) << "TableRed(Clone) stands first and contains Table";
    EXPECT_FALSE(table->isUnlocked);
    // The event carries the pointer that was passed in, not the copy that was unlocked, so a
    // listener cannot take it for an entry of the catalogue.
    EXPECT_EQ(announced, std::vector<const SCSOBuilder*>{definition.get()});

    // The full name "Table(Clone)" is not part of "TableRed(Clone)", so this time the search
    // passes the first record and reaches the second.
    EXPECT_TRUE(handler.UnlockObjectNoEvent(table.get()));
    EXPECT_TRUE(table->isUnlocked);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(CatalogueRules, UnlockingWhatMatchesNothingFailsWithoutAnEvent) {
    int events = 0;
    auto sub = handler.onScenaryObjectUnlocked.Subscribe(
        [&](Component*, const ScenaryCustomizationHandler::ScenaryObjectUnlocked&) { ++events; });
    EXPECT_FALSE(handler.UnlockObject(Record("Sofa", Category::Counter).get()));
    EXPECT_FALSE(handler.UnlockObject(nullptr));
    // With no list at all, unlocking fails and the category query gives an empty list, just as
    // when nothing matches.
    handler.scenaryObjects.reset();
    EXPECT_FALSE(handler.UnlockObject(table.get()));
    EXPECT_TRUE(handler.GetItemsInCategory(Category::Counter).empty());
    EXPECT_EQ(events, 0);
}

TEST_F(CatalogueRules, GetScenaryObjectNeedsTheExactCopyName) {
    EXPECT_EQ(handler.GetScenaryObject("Table"), nullptr);
    EXPECT_EQ(handler.GetScenaryObject("Table(Clone)"), table);
}

TEST_F(CatalogueRules, ItemsOfACategoryComeInCatalogueOrder) {
    // The lamp is left out as a Decoration. The two counters keep their places in the list and are
    // not sorted by name.
    EXPECT_EQ(handler.GetItemsInCategory(Category::Counter),
              (RecordList<SCSOBuilder>{tableRed, table}));
    EXPECT_TRUE(handler.GetItemsInCategory(Category::Window).empty());
}

TEST(ScenaryCategories, TextsConvertByExactNameAndAnythingElseIsBento) {
    // The names of the enum values are registered before any text is converted.
    RegisterCatalogueEnums();
    // "counter" fails on its case and "Counter " on its trailing space: nothing is trimmed or
    // folded. Bento is both a real category and the fallback, so a caller cannot tell a wrong text
    // from a genuine "Bento".
    const std::pair<const char*, Category> cases[] = {
        {"WorldBackground", Category::WorldBackground},
        {"CashRegister", Category::CashRegister},
        {"Bento", Category::Bento},
        {"counter", Category::Bento},
        {"Counter ", Category::Bento},
        {"", Category::Bento},
        {"Sofa", Category::Bento},
    };
    for (const auto& [text, category] : cases)
        EXPECT_EQ(ScenaryCustomizationHandler::ConvertStringToEnum(text), category) << text;
}

// The shop over a small scenery catalogue: the handler, the view with one slot per category
// named in `slots`, the purchase confirmation and the save game.
struct SceneryFixture : ::testing::Test {
    // The fields of one record file. The level is written for each record, also where levelLocked
    // is false.
    struct ScenerySpec {
        const char* name;
        const char* folder;
        const char* category;
        int price;
        bool unlocked, ads, levelLocked;
        int level;
    };
    test::TempDir assets;

    void SetUp() override {
        test::Catalogue(assets).Item("Gohan", BentoParts::Carbs, 4);
        // One record for each state the tags must tell apart: owned, for money, level lock then
        // money, level lock then video, and video alone. The rows are not in file order: loaded,
        // the counters come as Gold, Marble, Oak, Tile, and the tests count on that.
        const ScenerySpec records[] = {
            {"OakCounter", "Counter", "Counter", 0, true, false, false, 1},
            {"TileCounter", "Counter", "Counter", 80, false, false, false, 1},
            {"MarbleCounter", "Counter", "Counter", 300, false, false, true, 5},
            {"GoldCounter", "Counter", "Counter", 500, false, true, true, 5},
            {"SquareWindow", "Window", "Window", 0, true, false, false, 1},
            {"RoundWindow", "Window", "Window", 120, false, true, false, 1},
        };
        // The JSON holds no name. The record is known by its file name, so OakCounter.json is
        // later found as "OakCounter(Clone)". These files must exist before ShopWorld is made from
        // the folder.
        for (const auto& r : records)
            assets.WriteFile(std::string("records/Scenary/") + r.folder + "/" + r.name + ".json",
                             Json{{"type", "SCSOBuilder"},
                                  {"sprite", std::string(r.name) + "Sprite"},
                                  {"itemIcon", std::string(r.name) + "Icon"},
                                  {"category", r.category},
                                  {"price", r.price},
                                  {"levelToUnlock", r.level},
                                  {"isADsLocked", r.ads},
                                  {"isLevelLocked", r.levelLocked},
                                  {"isUnlocked", r.unlocked}}
                                 .dump());
    }

    // Owns the world through the unique_ptr; the raw pointers refer to things inside it. Returning
    // a Shop by value keeps them valid, because the ShopWorld itself stays where it is on the
    // heap. After shop.reset() none of them may be used.
    struct Shop {
        std::unique_ptr<test::ShopWorld> shop;
        ScenaryCustomizationHandler* handler = nullptr;
        ScenaryCustomizationUI* view = nullptr;
        PurchaseScreen* purchases = nullptr;
        SaveHandler* saves = nullptr;
        ScenaryCustomizableObject* counterSlot = nullptr;
        Node* choices = nullptr;

        Node& Root() { return shop->world.root(); }
        // Needs the view to be set already. The order of the calls matters too: the save lists the
        // chosen records in the order of the slots.
        ScenaryCustomizableObject& AddSlot(const std::string& name, const std::string& record) {
            Node& n = Root().CreateChild(name);
            n.AddComponent<Image>();
            auto& slot = n.AddComponent<ScenaryCustomizableObject>();
            slot.sCSOBuilderName = record;
            view->scenaryCustomizableObjects.push_back(&slot);
            return slot;
        }
        // A buy button for a record as the purchase window holds it: "Buy" with its "Title".
        ScenaryCustomizationPurchaseButton& AddBuyButton(const std::string& record) {
            Node& tile = Root().CreateChild(record + "Tile");
            // The tile stays inactive while it is put together, as the record's name is only set
            // after the component is added. A test switches the tile on, and that is when the
            // price tag is worked out.
            tile.SetActive(false);
            Node& buy = tile.CreateChild("Buy");
            buy.AddComponent<Button>();
            buy.CreateChild("Title").AddComponent<Text>();
            auto& button = tile.AddComponent<ScenaryCustomizationPurchaseButton>();
            button.sCSOName = record;
            return button;
        }
        // Adds the suffix that the exact name search needs, so callers write "OakCounter". An
        // unknown name gives null.
        std::shared_ptr<SCSOBuilder> Copy(const std::string& name) {
            return handler->GetScenaryObject(name + "(Clone)");
        }
    };

    // Builds the shop; the counter slot starts with OakCounter unless told otherwise.
    Shop Make(const fs::path* saveFolderFrom = nullptr, bool counterSlot = true) {
        // Only wires things up and does not start the shop. The caller can still add buy buttons,
        // subscribe to events or set the debug switch before calling Start().
        Shop s;
        s.shop = std::make_unique<test::ShopWorld>(assets);
        auto& gm = s.shop->gm;
        s.handler = &s.Root().CreateChild("scenery").AddComponent<ScenaryCustomizationHandler>();
        s.view = &s.Root().CreateChild("view").AddComponent<ScenaryCustomizationUI>();
        s.purchases = &s.Root().CreateChild("purchases").AddComponent<PurchaseScreen>();
        s.saves = &s.Root().CreateChild("saves").AddComponent<SaveHandler>();
        // The manager's links are filled in by hand before the start, in place of a loaded scene.
        gm.scenaryCustomizationHandler = s.handler;
        gm.scenaryCustomizationUI = s.view;
        gm.saveHandler = s.saves;
        if (counterSlot) s.counterSlot = &s.AddSlot("counter", "OakCounter");
        s.AddSlot("window", "SquareWindow");
        s.choices = &s.Root().CreateChild("choices");
        s.view->iconsPlace = s.choices;
        // The pattern for the choice buttons: a Button with one child that holds the Image. It is
        // kept inactive because it serves as a template, and its child order is what
        // child(0)->child(0) relies on later.
        Node& choice = s.Root().CreateChild("choice");
        choice.SetActive(false);
        choice.AddComponent<Button>();
        choice.CreateChild("icon").AddComponent<Image>();
        s.view->scenaryObjectCustomizationButtonTemplate = &choice;
        // The old save has to be in the data folder before Start(), so that the new shop finds it
        // when it loads. Files already there are overwritten.
        if (saveFolderFrom)
            fs::copy(*saveFolderFrom, s.shop->world.dataDir() / "SaveGame",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return s;
    }
};

TEST_F(SceneryFixture, TheCatalogueIsTheLoadersListAndSlotsShowTheirDefaultsCopy) {
    Shop s = Make();
    int updates = 0;
    // Subscribed before Start(), since the list is announced while the shop starts.
    auto sub = s.handler->onObjectListUpdated.Subscribe(
        [&](Component*, const EmptyRecord&) { ++updates; });
    s.shop->Start();
    // Compares the pointers: the handler shares the loader's list and does not copy it, so a flag
    // changed through one is seen through the other.
    EXPECT_EQ(s.handler->scenaryObjects, s.shop->loader.scenaryItems);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(s.counterSlot->GetSCSOBuilder(), s.Copy("OakCounter"));
    EXPECT_EQ(s.counterSlot->node().GetComponent<Image>()->sprite, "OakCounterSprite");
    s.counterSlot->SetSCSOBuilder(nullptr);
    EXPECT_EQ(s.counterSlot->GetSCSOBuilder(), s.Copy("OakCounter"))
        << "no record keeps the shown one";
}

TEST_F(SceneryFixture, TheDebugSwitchUnlocksEverythingFiveSecondsAfterLoadingWithoutEvents) {
    Shop s = Make();
    s.handler->isDebugMode = true;
    int events = 0;
    auto sub = s.handler->onScenaryObjectUnlocked.Subscribe(
        [&](Component*, const ScenaryCustomizationHandler::ScenaryObjectUnlocked&) { ++events; });
    s.shop->Start();  // about one second after the catalogue arrived
    auto allUnlocked = [&] {
        for (const auto& r : *s.handler->scenaryObjects)
            if (!r->isUnlocked) return false;
        return true;
    };
    // With about one second gone in Start(), this reaches roughly 4.5 seconds and nothing may be
    // unlocked yet. One more second reaches 5.5, past the five second mark. The margin of half a
    // second on each side absorbs the inexact start.
    s.shop->world.Seconds(3.5);
    EXPECT_FALSE(allUnlocked());
    s.shop->world.Seconds(1);
    EXPECT_TRUE(allUnlocked());
    EXPECT_EQ(events, 0);
}

TEST_F(SceneryFixture, TagsFollowTheLocksAndTheLevel) {
    struct Case {
        const char* record;
        int level;
        const char* tag;
        bool canBuy;
    };
    // The locks have an order. An owned record reads SOLD, then the level lock speaks, then video
    // or price: GoldCounter has both locks and shows "Level: 5" at level 4 but "ADs" at level 5.
    // Reaching the level exactly is enough. A record that is not in the catalogue shows no tag and
    // cannot be bought.
    const Case cases[] = {
        {"OakCounter", 1, "SOLD", false},        {"TileCounter", 1, "80", true},
        {"MarbleCounter", 4, "Level: 5", false}, {"MarbleCounter", 5, "300", true},
        {"GoldCounter", 4, "Level: 5", false},   {"GoldCounter", 5, "ADs", true},
        {"RoundWindow", 1, "ADs", true},         {"NoSuchCounter", 1, "", false},
    };
    Shop s = Make();
    std::vector<ScenaryCustomizationPurchaseButton*> buttons;
    // One button for each case and not for each record, so MarbleCounter and GoldCounter get two
    // each, switched on at different levels.
    for (const auto& c : cases) buttons.push_back(&s.AddBuyButton(c.record));
    s.shop->Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The level is set before the button is switched on, because the tag is read straight
        // after that with no frame in between.
        s.shop->player.level = cases[i].level;
        buttons[i]->node().SetActive(true);
        EXPECT_EQ(buttons[i]->priceText->text, cases[i].tag)
            << cases[i].record << " " << cases[i].level;
        EXPECT_EQ(buttons[i]->GetPurchaseButtonStatus(), cases[i].canBuy)
            << cases[i].record << " " << cases[i].level;
    }
    // The view's list of buttons is read after a frame has run. It holds all eight, including the
    // one whose record does not exist.
    s.shop->world.Frames(1);
    EXPECT_EQ(s.view->GetCustozimationPurchaseButtons().size(), std::size(cases));
}

TEST_F(SceneryFixture, ShowingTheWindowOftenAndBuyingOnceUnlocksOnceWithOneEvent) {
    Shop s = Make();
    auto& button = s.AddBuyButton("TileCounter");
    s.shop->Start();
    s.shop->player.SetMoney(100);
    int events = 0;
    auto sub = s.handler->onScenaryObjectUnlocked.Subscribe(
        [&](Component*, const ScenaryCustomizationHandler::ScenaryObjectUnlocked&) { ++events; });
    // Opens and closes the window three times before the real purchase. If each showing added
    // another listener, the single purchase below would unlock and announce the record more than
    // once.
    for (int i = 0; i < 3; ++i) {
        button.node().SetActive(true);
        s.shop->world.Frames(1);
        button.node().SetActive(false);
    }
    button.node().SetActive(true);
    // The click only asks: it hands the price of 80 to the purchase screen. The money goes when
    // Purchase() confirms, which leaves 20 of the 100.
    button.GetPurchaseButton()->onClick.Invoke();
    EXPECT_EQ(s.purchases->itemPrice, 80);
    s.purchases->Purchase();
    EXPECT_EQ(s.shop->player.GetMoney(), 20);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(s.Copy("TileCounter")->isUnlocked);
    EXPECT_EQ(button.priceText->text, "SOLD");
    EXPECT_FALSE(button.GetPurchaseButtonStatus());

    button.GetPurchaseButton()->onClick.Invoke();  // what cannot be pressed asks nothing
    s.purchases->Purchase();
    EXPECT_EQ(s.shop->player.GetMoney(), 20);
    EXPECT_EQ(events, 1);
}

TEST_F(SceneryFixture, NotEnoughMoneyLeavesItLockedAndALaterPurchaseIsNotItsOwn) {
    Shop s = Make();
    auto& button = s.AddBuyButton("TileCounter");
    s.shop->Start();
    s.shop->player.SetMoney(50);
    button.node().SetActive(true);
    button.GetPurchaseButton()->onClick.Invoke();
    // 50 does not cover 80, so nothing is taken. The failed try must also end the button's
    // interest in the purchase screen; otherwise the next successful purchase would unlock
    // TileCounter.
    s.purchases->Purchase();
    EXPECT_EQ(s.shop->player.GetMoney(), 50);
    EXPECT_FALSE(s.Copy("TileCounter")->isUnlocked);
    EXPECT_EQ(button.priceText->text, "80");

    s.shop->player.SetMoney(500);
    // Both buyers share one purchase screen. This purchase succeeds and takes 10 from 500, and the
    // counter must not take that success for its own.
    s.purchases->AskPurchase(10);  // someone else's purchase
    s.purchases->Purchase();
    EXPECT_FALSE(s.Copy("TileCounter")->isUnlocked);
    EXPECT_EQ(s.shop->player.GetMoney(), 490);
}

TEST_F(SceneryFixture, ACategoryOffersItsUnlockedRecordsAndAChoiceShowsInTheSlot) {
    Shop s = Make();
    s.shop->Start();
    s.handler->UnlockObject(s.Copy("MarbleCounter").get());
    s.view->EnableCategory(Category::Counter);
    // Stops here if the count is wrong, because the lines below reach into the children by index.
    // GoldCounter and TileCounter are still locked and get no button.
    ASSERT_EQ(s.choices->childCount(), 2u) << "the unlocked ones, in catalogue (file) order";
    EXPECT_EQ(s.choices->child(0)->name(), "MarbleCounter(Clone)");
    EXPECT_EQ(s.choices->child(1)->name(), "OakCounter(Clone)");
    EXPECT_EQ(s.choices->child(0)->child(0)->GetComponent<Image>()->sprite, "MarbleCounterIcon");
    s.choices->child(0)->GetComponent<ScenaryCustomizableButton>()->OnClick();
    EXPECT_EQ(s.counterSlot->GetSCSOBuilder(), s.Copy("MarbleCounter"));
    EXPECT_EQ(s.counterSlot->node().GetComponent<Image>()->sprite, "MarbleCounterSprite");
    EXPECT_FALSE(s.Copy("TileCounter")->isUnlocked) << "choosing is not unlocking";

    s.view->EnableCategory(Category::Window);
    // A frame runs before the count, so that the buttons of the previous category are gone. Only
    // SquareWindow is left, as RoundWindow is still locked.
    s.shop->world.Frames(1);
    EXPECT_EQ(s.choices->childCount(), 1u) << "the next category replaces the buttons";
    // The category is not opened again: the unlock event alone has to bring the second button.
    s.handler->UnlockObject(s.Copy("RoundWindow").get());
    s.shop->world.Frames(1);
    EXPECT_EQ(s.choices->childCount(), 2u) << "a record unlocked while its category is open joins";
}

TEST_F(SceneryFixture, InTheRelaxedSceneAChoiceLeavesTheShopSlotAlone) {
    Shop s = Make();
    s.shop->Start();
    s.handler->UnlockObject(s.Copy("MarbleCounter").get());
    s.view->EnableCategory(Category::Counter);
    ASSERT_EQ(s.choices->child(0)->name(), "MarbleCounter(Clone)");
    // The scene changes after the buttons were made, so it has to be looked at when the button is
    // pressed and not when it is created.
    s.shop->gm.SetCurrentScene(GameManager::GameScene::CHILL);
    s.choices->child(0)->GetComponent<ScenaryCustomizableButton>()->OnClick();
    EXPECT_EQ(s.counterSlot->GetSCSOBuilder(), s.Copy("OakCounter"));
}

TEST_F(SceneryFixture, WithoutASlotForTheCategoryItsChoicesDoNothing) {
    Shop s = Make(nullptr, /*counterSlot=*/false);
    s.shop->Start();
    EXPECT_EQ(s.view->GetScenaryCustomizableObject(Category::Counter), nullptr)
        << "the window slot shows a record of another category";
    s.view->EnableCategory(Category::Counter);
    ASSERT_EQ(s.choices->childCount(), 1u);
    // The button is still made for OakCounter, which is unlocked, but it has no slot to change.
    // Its null customizableObject must make the click do nothing, and the window slot must not be
    // used in its place.
    auto* choice = s.choices->child(0)->GetComponent<ScenaryCustomizableButton>();
    EXPECT_EQ(choice->customizableObject, nullptr);
    choice->OnClick();
    EXPECT_EQ(s.view->GetScenaryCustomizableObject(Category::Window)->GetSCSOBuilder(),
              s.Copy("SquareWindow"));
}

TEST_F(SceneryFixture, PurchasesAndChoicesSurviveARestartInTheSavesFormat) {
    Shop first = Make();
    first.shop->Start();
    first.shop->world.Seconds(1.5);
    first.handler->UnlockObject(first.Copy("TileCounter").get());
    first.counterSlot->SetSCSOBuilder(first.Copy("TileCounter"));
    // Nothing here asks for a save; the handler writes the file by itself within this time.
    first.shop->world.Seconds(5.6);
    auto text = ReadFile(first.shop->world.dataDir() / "SaveGame" / "savegame.save");
    ASSERT_TRUE(text);
    auto save = Save::FromText(*text);
    ASSERT_TRUE(save);
    // Only unlocked records are listed, each as name and flag, in catalogue order: the counters in
    // file order, then the windows. The names carry "(Clone)", so changing that suffix would make
    // existing saves unreadable for the catalogue.
    EXPECT_EQ(save->scenaryCustomizationUnlocked,
              (std::vector<std::string>{"OakCounter(Clone),True", "TileCounter(Clone),True",
                                        "SquareWindow(Clone),True"}));
    // One entry for each slot, as category and record name, in the order the slots were added.
    EXPECT_EQ(
        save->scenaryCustomizationSelectedObjects,
        (std::vector<std::string>{"Counter,TileCounter(Clone)", "Window,SquareWindow(Clone)"}));

    // The save folder is copied out before the first shop is destroyed, and that happens before
    // the second is made, so two worlds never exist side by side.
    test::TempDir kept;
    fs::path folder = kept.path() / "SaveGame";
    fs::copy(first.shop->world.dataDir() / "SaveGame", folder, fs::copy_options::recursive);
    first.shop.reset();
    Shop second = Make(&folder);
    second.shop->Start();
    second.shop->world.Seconds(1.5);
    EXPECT_TRUE(second.Copy("TileCounter")->isUnlocked);
    EXPECT_EQ(second.counterSlot->GetSCSOBuilder(), second.Copy("TileCounter"));
    EXPECT_EQ(second.counterSlot->node().GetComponent<Image>()->sprite, "TileCounterSprite");
}

TEST_F(SceneryFixture, ASavedRecordNoLongerInTheCatalogueLeavesTheSlotWithALogLine) {
    Shop s = Make();
    s.shop->Start();
    Save save;
    // One entry that unlocks, one that locks, and one for a record the catalogue lacks.
    save.scenaryCustomizationUnlocked = {"TileCounter(Clone),True", "MarbleCounter(Clone),False",
                                         "Sofa(Clone),True"};
    // Four choices that must each leave the slots alone: an unknown record, an entry without a
    // comma, a record of another category, and an unknown category name.
    save.scenaryCustomizationSelectedObjects = {"Counter,Sofa(Clone)", "Counter",
                                                "Counter,RoundWindow(Clone)",
                                                "Kitchen,TileCounter(Clone)"};
    // Unlocked first, so that the saved False has something to take back; otherwise the check
    // would pass on a record that was locked from the start.
    s.handler->UnlockObjectNoEvent(s.Copy("MarbleCounter").get());
    // Starts after the shop has started, so the warnings found below come from Apply().
    LogCapture log;
    s.saves->Apply(save);
    EXPECT_TRUE(s.Copy("TileCounter")->isUnlocked);
    EXPECT_FALSE(s.Copy("MarbleCounter")->isUnlocked) << "a saved False is honoured";
    EXPECT_EQ(s.counterSlot->GetSCSOBuilder(), s.Copy("OakCounter"));
    EXPECT_TRUE(log.Contains("Sofa(Clone)", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("RoundWindow(Clone)", LogLevel::Warning))
        << "a window is no counter: the slot keeps its counter";
    EXPECT_EQ(s.view->GetScenaryCustomizableObject(Category::Window)->GetSCSOBuilder(),
              s.Copy("SquareWindow"))
        << "an unknown category reads as Bento, which no slot here shows";
}

// A randomizer over two pictures, its draws made with a fixed seed.
struct Backgrounds : ::testing::Test {
    test::TestWorld w;
    GameManager& gm = w.root().CreateChild("gm").AddComponent<GameManager>();
    Image& sky = w.root().CreateChild("sky").AddComponent<Image>();
    BackgroundRandomizer& randomizer =
        w.root().CreateChild("background").AddComponent<BackgroundRandomizer>();

    // Collects the picture shown after each of count day starts. No frame runs in between, so the
    // randomizer has to change the image while the event is being raised.
    std::vector<std::string> Days(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            gm.onBeginDay.Raise(&gm, {});
            shown.push_back(sky.sprite);
        }
        return shown;
    }
};

TEST_F(Backgrounds, ASeededDrawRepeatsAndReachesEveryPicture) {
    randomizer.backgrounds = {"Morning", "Sunset"};
    randomizer.backgroundImage = &sky;
    // Setting the same seed again restarts the same row of draws, which makes the second run of 40
    // days equal to the first. Forty days give both pictures ample room to turn up, and the fixed
    // seed keeps the result the same from run to run.
    randomizer.random = Random(7);
    w.scene().Build();
    w.Frames(1);
    auto first = Days(40);
    randomizer.random = Random(7);
    EXPECT_EQ(Days(40), first);
    EXPECT_NE(std::find(first.begin(), first.end(), "Morning"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "Sunset"), first.end());
}

TEST_F(Backgrounds, AnEmptyListOrNoImageLeavesThePicture) {
    sky.sprite = "Shop";
    randomizer.backgroundImage = &sky;
    w.scene().Build();
    w.Frames(1);
    // The list of pictures is still empty here, so there is nothing to draw from and the image is
    // not touched. Afterwards there is a picture to draw but no image to put it on.
    EXPECT_EQ(Days(3), (std::vector<std::string>{"Shop", "Shop", "Shop"}));
    randomizer.backgrounds = {"Morning"};
    randomizer.backgroundImage = nullptr;
    EXPECT_EQ(Days(1), std::vector<std::string>{"Shop"});
}

// The shipped shop: one slot per category, each starting with a record the player owns, and a
// buy button for every record of the catalogue.
TEST(ShippedShop, EverySlotStandsOnceWithAnOwnedDefaultAndEveryRecordIsForSale) {
    test::TestWorld w{KB_SOURCE_ASSETS};
    // The component types have to be registered before the scene file is loaded, since the loader
    // creates them from it.
    RegisterGameComponents();
    Scene& scene = w.engine().AddScene(
        SceneLoader::Load(w.engine(), std::string(KB_SOURCE_ASSETS) + "/scenes/game.json"));
    scene.Build();
    // Gives the catalogue time to arrive and the slots time to take up their default copies.
    w.Seconds(3);
    ScenaryCustomizationUI* view = GameManager::Instance->scenaryCustomizationUI;
    ASSERT_NE(view, nullptr);
    std::set<Category> categories;
    for (const ScenaryCustomizableObject* slot : view->scenaryCustomizableObjects) {
        ASSERT_TRUE(slot && slot->GetSCSOBuilder());
        const auto& record = *slot->GetSCSOBuilder();
        // The insert reports false when the category is already in the set, so a second slot for
        // one category fails here and names its record. The size check afterwards catches a
        // category that has no slot.
        EXPECT_TRUE(categories.insert(record.category).second) << record.name;
        EXPECT_TRUE(record.isUnlocked) << record.name;
        EXPECT_EQ(slot->node().GetComponent<Image>()->sprite, record.sprite) << record.name;
    }
    EXPECT_EQ(categories.size(), 13u);

    std::vector<ScenaryCustomizationPurchaseButton*> buttons;
    // Inactive nodes are included, because buy buttons in windows that are closed would otherwise
    // be missed.
    scene.root().GetComponentsInChildren(buttons, /*includeInactive=*/true);
    std::set<std::string> sold;
    for (const auto* b : buttons) {
        ASSERT_TRUE(b->sCSO);
        // A button holds the definition, while the handler's list holds copies, so the suffix is
        // added to compare the two. Comparing whole sets finds both a record without a button and
        // a button without a record.
        sold.insert(b->sCSO->name + "(Clone)");
        EXPECT_EQ(b->node().Find("Picture")->GetComponent<Image>()->sprite, b->sCSO->sprite);
    }
    std::set<std::string> catalogue;
    for (const auto& r : *GameManager::Instance->scenaryCustomizationHandler->scenaryObjects)
        catalogue.insert(r->name);
    EXPECT_EQ(sold, catalogue);
}

}  // namespace
}  // namespace kb
