/*
 * Exercises the relaxed bento mode from its pure rules up to the running game scene. The first
 * tests cover the sale draw and the save text, calling static functions without a scene. The
 * others start the scene, tap through the window to fill slots, and compare three things that must
 * agree: the contents and pictures of a bento, the list of slots standing for sale, and the save
 * file. Saved bentos are loaded a few frames after the window is first opened, so tests that start
 * from a file run extra frames before looking.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "relaxed/RelaxedBentoHandler.h"
#include "relaxed/RelaxedBentoObject.h"
#include "relaxed/RelaxedBentoSlot.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "support/GameSceneFixture.h"

namespace kb {
namespace {

constexpr const char* kWindow = "Canvas/RelaxedWindow";
// The panel of Japanese foods; the fixture's Food adds the part and the button name to it.
constexpr const char* kFoods = "Canvas/RelaxedWindow/ItemsPlace/ItemPanel/Japanese";
constexpr const char* kFile = "SaveGame/RelaxedBentos.save";

// The bound is inclusive: with a chance of 20 the draws 0 to 20 sell and 21 does not. It follows
// that a chance of 0 still sells on a draw of 0.
TEST(RelaxedBentoRules, ADrawAtMostTheChanceSells) {
    struct Case {
        float chance;
        int draw;
        bool sells;
    } cases[] = {{20, 0, true}, {20, 20, true}, {20, 21, false}, {20, 99, false},
                 {0, 0, true},  {0, 1, false},  {100, 99, true}};
    for (const auto& c : cases)
        EXPECT_EQ(RelaxedBentoHandler::SaleDrawSells(c.chance, c.draw), c.sells)
            << c.chance << " / " << c.draw;
}

TEST(RelaxedBentoRules, TheFileKeepsItsMemberOrderAndSkipsBadEntries) {
    RelaxedBentoHandler::BentoSlotSctruct all{
        {{1, {{"Gohan", 0}}, {{"LacquerBento", 0}, {"WhiteNapkin", 7}}}, {2, {}, {}}}};
    // The text is searched for the first place of each member name, so a smaller position means
    // that the member is written earlier. Slot 1 has both foods and decorations, which puts all
    // the compared names into the text.
    std::string text = all.ToText();
    EXPECT_LT(text.find("\"slotID\""), text.find("\"foodsInBento\""));
    EXPECT_LT(text.find("\"foodsInBento\""), text.find("\"customizationInBento\""));
    EXPECT_LT(text.find("\"itemName\""), text.find("\"bentoCategory\""));
    EXPECT_NE(text.find("\n    {\n"), std::string::npos) << "one member per line:\n" << text;
    // Writing what was read back must give the identical text, so nothing is lost or reordered on
    // a round trip.
    auto back = RelaxedBentoHandler::BentoSlotSctruct::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToText(), text);

    // The first food has a number for its name and is dropped; the second stays, and so does the
    // slot holding both.
    auto partly = RelaxedBentoHandler::BentoSlotSctruct::FromText(
        R"({"bentoSlots":[{"slotID":3,"foodsInBento":[{"itemName":7},{"itemName":"Gohan","bentoCategory":0}]}]})");
    ASSERT_TRUE(partly);
    ASSERT_EQ(partly->bentoSlots.size(), 1u);
    EXPECT_EQ(partly->bentoSlots[0].foodsInBento.size(), 1u) << "the bad entry alone is skipped";
    // Here the outer shape itself is wrong, for instance a list in place of the object or a number
    // in place of the slots, so there is no result at all rather than an empty collection.
    for (const char* bad : {"", "[]", "{\"bentoSlots\":3}"})
        EXPECT_FALSE(RelaxedBentoHandler::BentoSlotSctruct::FromText(bad)) << bad;
}

// What another writer may give: whole numbers as 1.0, absent categories, bad bytes in one name.
// Every good entry is kept; whatever is skipped is named, and said to be lost.
TEST(RelaxedBentoRules, FilesFromOtherWritersKeepEveryGoodEntry) {
    // The foods and looks are counted in the last slot that was read; lossy is what the reader
    // must report through its second argument.
    struct Case {
        const char* text;
        std::size_t slots, foods, looks;
        bool lossy;
        const char* warning;  // null: nothing to say
    };
    // A whole number written as 1.0 is accepted, but 1.5 drops its slot and leaves slot 2 alone.
    // The name with a bad byte still counts as a food, so that slot keeps two entries although the
    // read is reported as lossy. Foods given as an object instead of a list leave the slot in
    // place with none.
    const Case cases[] = {
        {R"({"bentoSlots":[{"slotID":1.0,"foodsInBento":[{"itemName":"Gohan","bentoCategory":0.0}]}]})",
         1, 1, 0, false, nullptr},
        {R"({"bentoSlots":[{"slotID":1,"foodsInBento":[{"itemName":"Gohan"}],)"
         R"("customizationInBento":[{"itemName":"LacquerBento"}]}]})",
         1, 1, 1, false, nullptr},
        {R"({"bentoSlots":[{"slotID":"a"},{"slotID":2,"foodsInBento":[{"itemName":"Gohan"}]}]})", 1,
         1, 0, true, "without a whole \"slotID\""},
        {R"({"bentoSlots":[{"slotID":1.5},{"slotID":2}]})", 1, 0, 0, true, "slotID"},
        {"{\"bentoSlots\":[{\"slotID\":2,\"foodsInBento\":[{\"itemName\":\"Go\xFFhan\"},"
         "{\"itemName\":\"Gohan\"}]}]}",
         1, 2, 0, true, "not UTF-8"},
        {R"({"bentoSlots":[{"slotID":2,"foodsInBento":{"itemName":"Gohan"}}]})", 1, 0, 0, true,
         "is not a list"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps one case's warnings from satisfying, or spoiling,
        // the next.
        LogCapture log;
        bool lossy = false;
        auto read = RelaxedBentoHandler::BentoSlotSctruct::FromText(c.text, &lossy);
        ASSERT_TRUE(read) << c.text;
        ASSERT_EQ(read->bentoSlots.size(), c.slots) << c.text;
        // Where a case has a bad slot it comes first, so the last slot is the good one.
        const auto& slot = read->bentoSlots.back();
        EXPECT_EQ(slot.foodsInBento.size(), c.foods) << c.text;
        EXPECT_EQ(slot.customizationInBento.size(), c.looks) << c.text;
        if (c.looks > 0) {
            // A decoration without a category is kept and marked with this value instead of being
            // dropped.
            EXPECT_EQ(slot.customizationInBento[0].category, RelaxedBentoHandler::kOwnCategory);
        }
        EXPECT_EQ(lossy, c.lossy) << c.text;
        // A case without a warning demands an entirely silent read, not merely the absence of a
        // certain text.
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << c.text;
        else
            EXPECT_TRUE(log.lines().empty()) << c.text;
    }
}

// The relaxed window of the shipped game scene.
struct RelaxedFixture : test::GameSceneFixture {
    RelaxedBentoHandler& relaxed() { return *RelaxedBentoHandler::Instance; }
    // Both pointers are followed unchecked, so a test may ask only for slots that the scene has.
    RelaxedBentoObject& Bento(int slotID) { return *relaxed().GetBentoSlot(slotID)->BentoObject(); }
    std::string Slot(int slotID) {
        return std::string(kWindow) + "/Panel/Slots/Slot" + std::to_string(slotID);
    }
    bool Food(const std::string& name) {
        return Tap(std::string(kFoods) + "/Carbs/Buttons/" + name);
    }
    bool Done() { return Tap(std::string(kWindow) + "/Panel/MakeBentoWindow/Panel/Done"); }
    // Names come in the order in which the part holds its items, which lets tests compare the
    // whole list and see limits and duplicates at once.
    std::vector<std::string> Carbs(int slotID) {
        std::vector<std::string> names;
        for (const auto& item :
             Bento(slotID).Contents().GetBentoPartsItemsStruct(BentoParts::Carbs)->itemStruct)
            names.push_back(item->itemName);
        return names;
    }
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this function alone,
    // not the test that called it.
    void Open() {
        Start();
        ChooseEnglish();
        ASSERT_TRUE(Tap("Canvas/SideMenu/Relaxed"));
    }
    // A file that does not exist reads as empty text, which one test below uses to see that
    // nothing was written.
    std::string File() { return w.engine().files().Read(kFile).value_or(""); }
};

TEST_F(RelaxedFixture, APartAtItsLimitIgnoresMoreAndATapTakesOutExactlyThatPicture) {
    Open();
    ASSERT_TRUE(Tap(Slot(1)));
    // All four taps succeed, but the part holds three, so the last one must change neither the
    // contents nor the pictures.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Food("Gohan"));
    EXPECT_EQ(Carbs(1), (std::vector<std::string>{"Gohan", "Gohan", "Gohan"}));
    std::vector<Node*> pictures = Bento(1).GetItemsInParts();
    ASSERT_EQ(pictures.size(), 3u) << "no picture for the item beyond the limit";
    // Nodes are remembered rather than counted: after the middle picture is tapped, the first and
    // third must be the very same nodes. Removing another "Gohan" of the same name would pass a
    // check of names alone.
    Node* kept = pictures[2];
    w.Tap(pictures[1]->WorldCenter());
    w.Frames(2);
    EXPECT_EQ(Carbs(1).size(), 2u);
    std::vector<Node*> left = Bento(1).GetItemsInParts();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], pictures[0]);
    EXPECT_EQ(left[1], kept);
}

TEST_F(RelaxedFixture, AFinishedBentoRestsInItsSlotAndReactsOnlyWhenOpenedAgain) {
    Open();
    ASSERT_TRUE(Tap(Slot(1)));
    ASSERT_TRUE(Food("Gohan"));
    ASSERT_TRUE(Done());
    ASSERT_EQ(relaxed().slotsWithBentos.size(), 1u);
    Node* picture = Bento(1).GetItemsInParts().at(0);
    EXPECT_EQ(Bento(1).node().parent(), &At(Slot(1))) << "back in its slot";
    // TapProblem gives the reason why a tap would not reach the node, and empty text when it
    // would. The same picture is asked twice: blocked while the bento rests in its slot, reachable
    // once the slot is opened again.
    EXPECT_FALSE(app::TapProblem(w.engine(), *picture).empty())
        << "a bento in its slot is shown only";
    ASSERT_TRUE(Tap(Slot(1)));
    EXPECT_TRUE(app::TapProblem(w.engine(), *picture).empty());
    ASSERT_TRUE(Done());
    EXPECT_EQ(relaxed().slotsWithBentos.size(), 1u) << "a slot stands for sale once";
    EXPECT_NE(File().find("\"Gohan\""), std::string::npos);
}

TEST_F(RelaxedFixture, AnEmptyEditHidesTheBentoRecordsNoSlotAndStillWritesTheFile) {
    Open();
    ASSERT_TRUE(Tap(Slot(2)));
    ASSERT_TRUE(Done());
    EXPECT_FALSE(Bento(2).node().activeSelf());
    EXPECT_TRUE(relaxed().slotsWithBentos.empty());
    auto file = RelaxedBentoHandler::BentoSlotSctruct::FromText(File());
    ASSERT_TRUE(file);
    // The file lists every slot, filled or not, so slot 2 is found at index 1. It has no foods
    // there but still carries its four decorations.
    EXPECT_EQ(file->bentoSlots.size(), relaxed().bentoSlots.size());
    EXPECT_TRUE(file->bentoSlots.at(1).foodsInBento.empty());
    EXPECT_EQ(file->bentoSlots.at(1).customizationInBento.size(), 4u);
}

TEST_F(RelaxedFixture, ASaleCreditsThePricesHidesEmptiesResetsAndIsWrittenAtOnce) {
    Open();
    ASSERT_TRUE(Tap(Slot(3)));
    ASSERT_TRUE(Food("Gohan"));
    ASSERT_TRUE(Food("Onigiri"));
    ASSERT_TRUE(Done());
    RelaxedBentoObject& bento = Bento(3);
    std::int32_t price = bento.Contents().GetBentoPrice();
    EXPECT_EQ(price, gm->inventory->GetItem("Gohan")->sellPrice +
                         gm->inventory->GetItem("Onigiri")->sellPrice);
    // Passing null must leave the napkin as it is, so the sale below runs on a bento whose
    // decorations are complete.
    bento.Decoration(bento.NapkinImage())->SetSCSOBuilder(nullptr);  // none keeps the current one
    // Money is read before the sale and the announced prices are summed, so the assertions below
    // can tell a missing credit from a doubled one.
    std::int32_t money = gm->playerHandler->GetMoney();
    std::int32_t announced = 0;
    auto sold = gm->onBentoSold.Subscribe(
        [&](Component*, const GameManager::BentoSold& e) { announced += e.price; });
    // With the inclusive rule a chance of 100 sells on every draw up to 100, which takes the luck
    // out of the test.
    relaxed().chancesToSell = 100;
    // The handler is called directly with the END state, so no day has to be played. The second
    // call below finds the list of slots for sale empty and must credit nothing.
    relaxed().Instance_onGameStateChanged(nullptr, {GameManager::GameState::END});
    w.Frames(2);
    EXPECT_EQ(gm->playerHandler->GetMoney(), money + price);
    EXPECT_EQ(announced, price) << "the end-of-day screen hears of the sale";
    EXPECT_FALSE(bento.node().activeSelf());
    EXPECT_FALSE(bento.Contents().HasItems());
    EXPECT_TRUE(bento.GetItemsInParts().empty());
    EXPECT_EQ(bento.Decoration(bento.BentoImage())->GetSCSOBuilder(), relaxed().bentoDefault);
    EXPECT_TRUE(relaxed().slotsWithBentos.empty());
    EXPECT_EQ(File().find("\"Onigiri\""), std::string::npos) << "a sold bento cannot come back";
    relaxed().Instance_onGameStateChanged(nullptr, {GameManager::GameState::END});
    EXPECT_EQ(gm->playerHandler->GetMoney(), money + price) << "nothing left to sell";
}

TEST_F(RelaxedFixture, BeforeTheWindowWasOpenedADaysEndSellsNothing) {
    w.engine().files().CreateFolder("SaveGame");
    w.engine().files().Write(
        kFile,
        R"({"bentoSlots":[{"slotID":1,"foodsInBento":[{"itemName":"Gohan","bentoCategory":0}]}]})");
    Start();
    std::int32_t money = gm->playerHandler->GetMoney();
    // The chance would make a sale certain, and the file does hold a bento. Only the load that
    // waits for the window is missing, so the money must stay the same and the loaded flag false.
    relaxed().chancesToSell = 100;
    relaxed().SellRandomBento();
    EXPECT_EQ(gm->playerHandler->GetMoney(), money);
    EXPECT_FALSE(relaxed().hasAlreadyLoaded);
}

TEST_F(RelaxedFixture, ALoadedFileKeepsLimitsPartsAndImagesOfUnknownScenery) {
    w.engine().files().CreateFolder("SaveGame");
    // Slot 1 lists "Gohan" four times, once under category 3, plus a food and a box that do not
    // exist. Three portions fit, and the oddly filed one must not land among the drinks. The
    // unknown box leaves the default one in place, and slot 99 adds nothing to the slots for sale.
    w.engine().files().Write(kFile, R"({"bentoSlots":[
        {"slotID":1,"foodsInBento":[{"itemName":"Gohan","bentoCategory":3},{"itemName":"Gohan","bentoCategory":0},
                                    {"itemName":"Gohan","bentoCategory":0},{"itemName":"Gohan","bentoCategory":0},
                                    {"itemName":"NoSuchFood","bentoCategory":0}],
         "customizationInBento":[{"itemName":"NoSuchBox","category":0}]},
        {"slotID":99,"foodsInBento":[{"itemName":"Gohan","bentoCategory":0}]}]})");
    Open();
    w.Frames(4);  // loaded three frame ends after the first opening
    ASSERT_TRUE(relaxed().hasAlreadyLoaded);
    EXPECT_EQ(Carbs(1).size(), 3u) << "the limit holds for files too; the item's own part decides";
    EXPECT_TRUE(
        Bento(1).Contents().GetBentoPartsItemsStruct(BentoParts::Drink)->itemStruct.empty());
    RelaxedBentoObject& bento = Bento(1);
    EXPECT_EQ(bento.Decoration(bento.BentoImage())->GetSCSOBuilder(), relaxed().bentoDefault);
    EXPECT_TRUE(bento.node().activeSelf());
    EXPECT_EQ(relaxed().slotsWithBentos.size(), 1u);
}

// The developer keys: F5 writes the kept bentos, F7 reads them again; neither may lose or add any.
struct DeveloperKeysCase {
    // With openFirst the saved bentos are already loaded when the keys arrive; without it the keys
    // meet a window that was not opened.
    const char* what;
    bool openFirst;
    std::vector<Key> keys;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failing cases are then shown by their description instead of raw bytes.
void PrintTo(const DeveloperKeysCase& c, std::ostream* os) {
    *os << c.what;
}
// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct RelaxedKeys : RelaxedFixture, ::testing::WithParamInterface<DeveloperKeysCase> {
    // Key down and key up get a frame of their own, so pressing F7 twice arrives as two separate
    // presses.
    void Press(Key key) {
        w.engine().input().QueueKey(key, true);
        w.Frames(1);
        w.engine().input().QueueKey(key, false);
        w.Frames(1);
    }
};

// In the cases that do not open the window, the saved bento must still be in its slot after the
// key. F5 therefore must not write an empty collection over the file, and F7 must read it without
// the window.
TEST_P(RelaxedKeys, NeitherLoseNorAddBentos) {
    const DeveloperKeysCase& c = GetParam();
    w.engine().files().CreateFolder("SaveGame");
    w.engine().files().Write(
        kFile,
        R"({"bentoSlots":[{"slotID":1,"foodsInBento":[{"itemName":"Gohan","bentoCategory":0}]}]})");
    if (c.openFirst) {
        Open();
        w.Frames(4);
    } else {
        Start();
    }
    for (Key key : c.keys) Press(key);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Carbs(1), std::vector<std::string>{"Gohan"});
    // Reading the file again must not enter slot 1 a second time, or one bento would stand for
    // sale twice.
    EXPECT_EQ(relaxed().slotsWithBentos.size(), 1u);
    auto file = RelaxedBentoHandler::BentoSlotSctruct::FromText(File());
    ASSERT_TRUE(file);
    // Foods are summed over all slots, so a portion copied into a different slot is noticed as
    // well.
    std::size_t foods = 0;
    for (const auto& slot : file->bentoSlots) foods += slot.foodsInBento.size();
    EXPECT_EQ(foods, 1u) << File();
}

INSTANTIATE_TEST_SUITE_P(
    Relaxed, RelaxedKeys,
    ::testing::Values(DeveloperKeysCase{"F5 before the window was opened", false, {Key::F5}},
                      DeveloperKeysCase{"F7 before the window was opened", false, {Key::F7}},
                      DeveloperKeysCase{"F7 twice after the load", true, {Key::F7, Key::F7}},
                      DeveloperKeysCase{"F5 then F7 after the load", true, {Key::F5, Key::F7}}));

TEST_F(RelaxedFixture, ACollectionThatGoesWithItsFolderIsWrittenAgain) {
    w.engine().files().CreateFolder("SaveGame");
    w.engine().files().Write(
        kFile, R"({"bentoSlots":[{"slotID":1,"foodsInBento":[{"itemName":"Gohan"}]}]})");
    Start();
    // Deletes the folder directly on disk, behind the back of the running game, which then gets
    // two seconds to react.
    std::filesystem::remove_all(w.dataDir() / "SaveGame");
    w.Seconds(2);
    EXPECT_EQ(File(), "") << "before the window opened the bentos are not known: nothing to write";
    // The same file is put back before the window opens, so the load that follows has something to
    // read.
    w.engine().files().CreateFolder("SaveGame");
    w.engine().files().Write(
        kFile, R"({"bentoSlots":[{"slotID":1,"foodsInBento":[{"itemName":"Gohan"}]}]})");
    ChooseEnglish();
    ASSERT_TRUE(Tap("Canvas/SideMenu/Relaxed"));
    w.Frames(4);
    ASSERT_EQ(Carbs(1), std::vector<std::string>{"Gohan"});
    // Now the bento is in memory. With no key pressed and no bento finished, the file must appear
    // again within the two seconds.
    std::filesystem::remove_all(w.dataDir() / "SaveGame");
    w.Seconds(2);
    EXPECT_NE(File().find("Gohan"), std::string::npos) << "not lost until the next bento";
}

// Names this game does not have are skipped, each with a warning, and the file as it was is kept
// aside before the next write leaves them out.
TEST_F(RelaxedFixture, WhatTheGameHasNoPlaceForIsNamedAndKeptAside) {
    // One food and one decoration here are unknown to the game, so the next save could not write
    // them back.
    const std::string original =
        R"({"bentoSlots":[{"slotID":1,"foodsInBento":[{"itemName":"Gohan"},{"itemName":"Unagi"}],)"
        R"("customizationInBento":[{"itemName":"GoldBox","category":0}]}]})";
    w.engine().files().CreateFolder("SaveGame");
    w.engine().files().Write(kFile, original);
    LogCapture log;
    Open();
    w.Frames(4);
    EXPECT_EQ(Carbs(1), std::vector<std::string>{"Gohan"});
    EXPECT_TRUE(log.Contains("food \"Unagi\" of the relaxed bento slot 1", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("decoration \"GoldBox\"", LogLevel::Warning));
    // The first save sets the old file aside. The second must not make another copy, since by then
    // the file holds only what the game itself wrote.
    relaxed().SaveBentos();
    relaxed().SaveBentos();
    EXPECT_EQ(w.engine().files().Read(std::string(kFile) + ".unreadable"), original);
    EXPECT_FALSE(w.engine().files().Exists(std::string(kFile) + ".unreadable.1")) << "once";
    EXPECT_EQ(File().find("Unagi"), std::string::npos);
}

TEST_F(RelaxedFixture, ClosingPutsTheFoodButtonsBackInTheirPlace) {
    Open();
    // The node is taken by its path while the window is open. Closing moves it to another parent,
    // so the reference is kept and the path is not used again.
    Node& panel = At(std::string(kWindow) + "/ItemsPlace/ItemPanel");
    ASSERT_TRUE(Tap(std::string(kWindow) + "/Panel/Close"));
    EXPECT_EQ(panel.parent(), &At("Canvas"));
    // The right parent is not enough: the panel must also return to its remembered place among its
    // siblings.
    EXPECT_EQ(panel.parent()->child(
                  static_cast<std::size_t>(relaxed().originalItemsButtonsPlaceChildIndex)),
              &panel);
    EXPECT_EQ(gm->currentScene, GameManager::GameScene::GAME);
    EXPECT_FALSE(Shown(kWindow));
}

}  // namespace
}  // namespace kb
