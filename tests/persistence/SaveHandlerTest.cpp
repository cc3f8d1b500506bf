/*
 * Checks how the save handler loads, autosaves and repairs progress, using real files in a
 * temporary data folder. Most tests follow one path: fill the catalogue, build a shop with Make,
 * put files in its SaveGame folder, start it, let 1.5 s of game time pass for the load, then look
 * at the shop, the log and the folder. Files must be in place before Start, and one shop must end
 * before the next is made. Progress is written to temp.save and renamed to savegame.save, and an
 * original that loads with problems is kept as savegame.save.unreadable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "administrators/Administrator.h"
#include "administrators/AdministratorCharacters.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "persistence/SaveHandler.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// A shop with its save handler, over a catalogue with two administrators and a locked item.
struct SaveFixture : ::testing::Test {
    // Declared before the catalogue, which is built on this folder and must be destroyed first.
    test::TempDir assets;
    test::Catalogue catalogue{assets};

    // The locked pair, Ramen and Oburo, is what the tests watch: a lock that opens after a load
    // can come from the save alone. Records a test adds itself go in before Make.
    void SetUp() override {
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        catalogue.Item("Ramen", BentoParts::Carbs, 6, false);
        catalogue.Administrator("Amiru", "Gohan");
        catalogue.Administrator("Oburo", "Ramen", false);
    }
    // Owns the world, while saves points into it and dangles once shop is reset.
    struct Shop {
        std::unique_ptr<test::ShopWorld> shop;
        SaveHandler* saves = nullptr;
    };
    // Builds the shop without starting it, so that a test can still subscribe to events or place
    // files. With a folder given, its files are copied over the new world's SaveGame folder, as if
    // the game were started again on them.
    Shop Make(const fs::path* saveFolderFrom = nullptr) {
        Shop s{std::make_unique<test::ShopWorld>(assets), nullptr};
        s.saves = &s.shop->world.root().CreateChild("saves").AddComponent<SaveHandler>();
        s.shop->gm.saveHandler = s.saves;
        if (saveFolderFrom)
            fs::copy(*saveFolderFrom, s.shop->world.dataDir() / "SaveGame",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return s;
    }
    static fs::path SaveFolder(const Shop& s) { return s.shop->world.dataDir() / "SaveGame"; }
};

TEST_F(SaveFixture, ProgressSurvivesARestart) {
    Shop first = Make();
    // Starts as true, so the later check for false also proves that the event was raised.
    bool loadedAtEvent = true;
    auto probe = first.saves->onGameLoadedEvent.Subscribe(
        [&](Component*, const EmptyRecord&) { loadedAtEvent = first.saves->gameLoaded; });
    LogCapture log;
    first.shop->Start();
    first.shop->world.Seconds(1.5);
    EXPECT_TRUE(log.Contains("Save file does not exists", LogLevel::Warning));
    EXPECT_FALSE(loadedAtEvent) << "without a file the event comes before the flag";

    auto& shop = *first.shop;
    shop.player.SetMoney(321);
    shop.player.SetXP(900);
    // Ramen is the item the catalogue ties to Oburo, so it is unlocked before him.
    shop.inventory.UnlockItem(shop.Item("Ramen").get());
    auto& oburo = shop.Admin<OburoScripts>();
    shop.admins.UnlockAdministrator(&oburo);
    shop.admins.UnlockAdministratorOutfit(&oburo, 1);
    shop.admins.SetAdiministrator(&oburo);
    shop.world.Seconds(5.6);  // one autosave: 5 s, then its 0.5 s wait
    auto text = ReadFile(SaveFolder(first) / "savegame.save");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"Ramen,True\""), std::string::npos);
    // An outfit entry is the administrator's name, a dash, then index:flag pairs closed by '|', as
    // in "Oburo(Clone)-0:True|1:True|2:False|". The check stops after the first index.
    EXPECT_NE(text->find("\"Oburo(Clone)-0:"), std::string::npos) << *text;
    // The first and last members of a save, so this catches a writer that sorts the names: 's'
    // would still follow 'p', but a reversed order would not pass.
    EXPECT_LT(text->find("playerMoney"), text->find("scenaryCustomizationSelectedObjects"));

    // One game runs at a time (its handlers are single instances): keep the folder, end the run.
    test::TempDir kept;
    fs::path folder = kept.path() / "SaveGame";
    fs::copy(SaveFolder(first), folder, fs::copy_options::recursive);
    // The subscription belongs to an event inside the first shop, so it is released while that
    // shop still exists.
    probe.Reset();
    first.shop.reset();
    Shop second = Make(&folder);
    // Starts as false and turns true only if the event sees both the flag and the loaded money.
    // With a file the event follows the load, unlike in the first run.
    bool appliedAtEvent = false;
    auto check = second.saves->onGameLoadedEvent.Subscribe([&](Component*, const EmptyRecord&) {
        appliedAtEvent = second.saves->gameLoaded && second.shop->player.GetMoney() == 321;
    });
    second.shop->Start();
    second.shop->world.Seconds(1.5);
    auto& again = *second.shop;
    EXPECT_TRUE(appliedAtEvent);
    EXPECT_EQ(again.player.GetMoney(), 321);
    EXPECT_EQ(again.player.XP(), 900);
    // The level must agree with what the player handler works out from 900 XP.
    EXPECT_EQ(again.player.Level(), again.player.GetLevel(900));
    EXPECT_TRUE(again.Item("Ramen")->isUnlocked);
    auto& restored = again.Admin<OburoScripts>();
    EXPECT_TRUE(restored.administratorSO->isUnlocked);
    EXPECT_EQ(again.admins.currentAdministrator, &restored);
    EXPECT_EQ(restored.selectOutfitIndex, 1);
}

// Each write renames a fresh file over the save, so the file's identity tells whether it was
// written.
std::uintmax_t FileIdentity(const fs::path& file) {
    // Gives 0 when the file cannot be read by stat, so a caller can tell a missing file from a
    // written one. The word struct is needed because a function of the same name hides the type.
    // An old inode number may be used again later, so compare identities across one write at most.
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_ino) : 0;
}

TEST_F(SaveFixture, AutosaveWritesOnlyWhatChanged) {
    Shop s = Make();
    s.shop->Start();
    s.shop->world.Seconds(1.5 + 5.6);  // loaded, then the first autosave of a new game
    fs::path file = SaveFolder(s) / "savegame.save";
    std::uintmax_t first = FileIdentity(file);
    // Fails here if the first autosave left no file, since the comparisons below would mean
    // nothing.
    ASSERT_NE(first, 0u);

    // Steps of 5 s hold one autosave each, as the 7.1 s before have already carried the clock past
    // the first one and its wait.
    s.shop->world.Seconds(5);
    EXPECT_EQ(FileIdentity(file), first) << "the same progress is not written again";

    s.shop->player.SetMoney(654);
    s.shop->world.Seconds(5);
    EXPECT_NE(FileIdentity(file), first);
    auto text = ReadFile(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"playerMoney\": 654"), std::string::npos) << *text;
    // Each change is written, a change back to an earlier progress too.
    for (int money : {655, 654}) {
        // The file holds 654 before the loop, so both passes change it: to 655, then back to 654.
        // The text is read this time, since the inode could repeat over several writes.
        s.shop->player.SetMoney(money);
        s.shop->world.Seconds(5);
        text = ReadFile(file);
        ASSERT_TRUE(text);
        EXPECT_NE(text->find("\"playerMoney\": " + std::to_string(money)), std::string::npos)
            << *text;
    }
    // Counts the folder's entries: a leftover temp.save or a copy kept aside would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(SaveFolder(s)), fs::directory_iterator()), 1)
        << "only the save file is left in the folder";
}

TEST_F(SaveFixture, LeftoverAndBrokenFilesAtLoad) {
    Save complete;
    complete.playerMoney = 77;
    complete.selectFoodMenu = "Japanese";
    // One state of the folder before the start, with the money expected after it. A null text
    // means that the file is not written at all.
    struct Case {
        const char* save;  // null: no file
        const char* temp;
        int money;
        bool keptAside;
    };
    // The cases below point into this string, so it must outlive them and stay unchanged.
    std::string good = complete.ToText();
    const Case cases[] = {
        {nullptr, good.c_str(), 77, false},                 // a complete temporary file is promoted
        {good.c_str(), "{\"playerMoney\": 5", 77, false},   // a half-written one is dropped
        {"{\"playerMoney\": \"lots\"}", nullptr, 0, true},  // an unreadable save is kept aside
    };
    for (const Case& c : cases) {
        // A fresh world for each case, destroyed at the end of the pass, so no file or handler
        // carries over.
        Shop s = Make();
        fs::create_directories(SaveFolder(s));
        if (c.save) std::ofstream(SaveFolder(s) / "savegame.save") << c.save;
        if (c.temp) std::ofstream(SaveFolder(s) / "temp.save") << c.temp;
        s.shop->Start();
        s.shop->world.Seconds(1.5);
        EXPECT_EQ(s.shop->player.GetMoney(), c.money);
        EXPECT_FALSE(fs::exists(SaveFolder(s) / "temp.save"));
        EXPECT_EQ(fs::exists(SaveFolder(s) / "savegame.save.unreadable"), c.keptAside);
        // Even a save that could not be used ends in a loaded game, which then starts from default
        // progress.
        EXPECT_TRUE(s.saves->gameLoaded);
    }
}

TEST(SaveEntries, ReadersSplitTheirTexts) {
    // A closing separator yields an empty last part, so readers of outfit entries must expect one.
    EXPECT_EQ(Split("A-0:True|1:False|", '|'),
              (std::vector<std::string>{"A-0:True", "1:False", ""}));
    EXPECT_TRUE(ParseItemInfo("Rice,True").unlocked);
    EXPECT_FALSE(ParseItemInfo("Rice,False").unlocked);
    // An entry without a comma still has a name but counts as locked.
    EXPECT_FALSE(ParseItemInfo("Rice").unlocked);
    // The "(Clone)" ending stays in the name here. Removing it is left to the code that looks the
    // record up.
    EXPECT_EQ(ParseItemInfo("Rice(Clone),True").itemName, "Rice(Clone)");
    std::vector<std::string> problems;
    auto partial = Save::FromText("{\"playerMoney\": 1}", &problems);
    ASSERT_TRUE(partial) << "a save lacking members keeps the members it has";
    EXPECT_EQ(partial->playerMoney, 1);
    // A save has 12 members and this text has one of them, which leaves 11 problems, reported in
    // member order from playerXP on.
    EXPECT_EQ(problems.size(), 11u);
    EXPECT_EQ(problems[0], "playerXP is missing");
    EXPECT_FALSE(Save::FromText("[1]")) << "a save that is no object is not read";
}

// A save written by the game with these members changed.
std::string SaveText(const Json& changes) {
    Save save;
    save.playerMoney = 40;
    save.playerXP = 500;
    save.selectFoodMenu = "Japanese";
    save.itemsUnlocked = {"Ramen,True"};
    // The detour through JSON lets a case put a value in a member that Save itself could not hold,
    // such as a text in playerMoney.
    Json j = Json::parse(save.ToText());
    // A null removes the member, so {"playerXP", nullptr} gives a save without playerXP. Other
    // values replace the member or add it.
    for (auto& [name, value] : changes.items()) {
        if (value.is_null())
            j.erase(name);
        else
            j[name] = value;
    }
    return j.dump(2);
}

TEST_F(SaveFixture, ADamagedSaveKeepsEveryGoodMemberAndNamesTheBadOne) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    // Expected results for one damaged member. The values that SaveText sets and the case leaves
    // alone must come through: 40 money, 500 XP and Ramen unlocked.
    struct Case {
        Json changes;
        int money, xp;
        bool ramen;           // the one item unlocked by the save
        const char* warning;  // in the log; null: nothing to say
    };
    // Numbers are brought into range instead of being dropped: 2147483648 is one above the limit
    // and is read as 2147483647, while -5 is read as 0. A whole number written as 551.0 is
    // accepted without a warning. In a list, the bad entry is lost and its neighbours stay, but a
    // member that is no list at all is lost whole, so Ramen stays locked.
    const Case cases[] = {
        {{{"playerMoney", 551.0}}, 551, 500, true, nullptr},
        {{{"playerXP", nullptr}}, 40, 100, true, "playerXP is missing"},  // the game's own 100
        {{{"playerMoney", 2147483648LL}}, kMax, 500, true, "playerMoney is out of range"},
        {{{"playerMoney", 10000000000LL}}, kMax, 500, true, "playerMoney is out of range"},
        {{{"playerXP", -10000000000LL}}, 40, 0, true, "playerXP is out of range"},
        {{{"playerMoney", -5}}, 0, 500, true, "playerMoney is below 0 (-5), read as 0"},
        {{{"playerXP", -1.0}}, 40, 0, true, "playerXP is below 0"},
        {{{"itemsUnlocked", {"Ramen,True", "Sushi,True"}}},
         40,
         500,
         true,
         "entry itemsUnlocked \"Sushi,True\" names nothing in this game"},
        {{{"playerMoney", "lots"}}, 0, 500, true, "playerMoney is not a whole number (\"lots\")"},
        {{{"itemsUnlocked", {7, "Ramen,True"}}},
         40,
         500,
         true,
         "entries that are not texts (at 0)"},
        {{{"itemsUnlocked", "Ramen,True"}}, 40, 500, false, "itemsUnlocked is not a list"},
    };
    for (const Case& c : cases) {
        std::string text = SaveText(c.changes);
        Shop s = Make();
        fs::create_directories(SaveFolder(s));
        std::ofstream(SaveFolder(s) / "savegame.save") << text;
        // Set up before Start so that the warnings of the load itself are caught.
        LogCapture log;
        s.shop->Start();
        s.shop->world.Seconds(1.5);
        auto& player = s.shop->player;
        EXPECT_EQ(player.GetMoney(), c.money) << c.changes;
        EXPECT_EQ(player.XP(), c.xp) << c.changes;
        EXPECT_EQ(s.shop->Item("Ramen")->isUnlocked, c.ramen) << c.changes;
        EXPECT_TRUE(log.Contains("Loaded the save!", LogLevel::Info)) << c.changes;
        if (c.warning) {
            // Counts matching lines because a problem reported twice is a failure too, which
            // Contains would not show.
            int named = 0;
            for (const auto& line : log.lines())
                named += line.level == LogLevel::Warning &&
                         line.text.find(c.warning) != std::string::npos;
            EXPECT_EQ(named, 1) << c.changes << " should warn once with: " << c.warning;
            // Compared byte for byte with what was put on disk: the copy is the original, not the
            // repaired progress. A missing file has no text and fails the comparison.
            EXPECT_EQ(ReadFile(SaveFolder(s) / "savegame.save.unreadable"), text)
                << "the original is kept beside the save the next autosave writes";
        } else {
            EXPECT_FALSE(log.Contains("member", LogLevel::Warning)) << c.changes;
            EXPECT_FALSE(fs::exists(SaveFolder(s) / "savegame.save.unreadable"));
        }
    }
}

// One byte that is not UTF-8 costs only the text it stands in, never the whole save.
TEST_F(SaveFixture, ABadByteInOneTextLosesOnlyThatText) {
    // One member to damage, and whether Ramen is still unlocked afterwards. It is lost only in the
    // case where the bad byte stands in its own entry.
    struct Case {
        const char* member;
        Json value;  // "@" stands for the byte 0xFF
        bool ramen;
    };
    const Case cases[] = {
        {"selectFoodMenu", "Kor@ean", true},
        {"selectedAdmin", "Ami@ru(Clone)", true},
        {"itemsUnlocked", {"Ra@men,True"}, false},
    };
    for (const Case& c : cases) {
        std::string text = SaveText({{c.member, c.value}});
        // The byte goes in after the text is built, because 0xFF cannot occur in valid UTF-8. The
        // values SaveText sets itself contain no '@', so the first one found is the case's own.
        text.replace(text.find('@'), 1, "\xFF");
        Shop s = Make();
        fs::create_directories(SaveFolder(s));
        std::ofstream(SaveFolder(s) / "savegame.save") << text;
        LogCapture log;
        s.shop->Start();
        s.shop->world.Seconds(1.5);
        EXPECT_EQ(s.shop->player.GetMoney(), 40) << c.member;
        EXPECT_EQ(s.shop->Item("Ramen")->isUnlocked, c.ramen) << c.member;
        EXPECT_TRUE(log.Contains(std::string(c.member) + " has bytes that are not UTF-8",
                                 LogLevel::Warning));
        EXPECT_EQ(ReadFile(SaveFolder(s) / "savegame.save.unreadable"), text);
    }
}

TEST_F(SaveFixture, EmptyNamesUnlockNobodyAndAnUnreadableSaveIsNotCalledMissing) {
    // These entries leave no name once the comma and each "(Clone)" are taken off, and such an
    // entry must not match a record.
    for (const char* entry : {",True", "(Clone),True", "(Clone)(Clone),True"}) {
        Shop s = Make();
        fs::create_directories(SaveFolder(s));
        std::ofstream(SaveFolder(s) / "savegame.save")
            << SaveText({{"administratorsUnlocked", Json::array({entry})},
                         {"administratorsOutfitsUnlocked", Json::array({"-0:True|"})}});
        s.shop->Start();
        s.shop->world.Seconds(1.5);
        // Oburo is the one to watch, as the catalogue creates him locked.
        EXPECT_FALSE(s.shop->Admin<OburoScripts>().administratorSO->isUnlocked) << entry;
    }
    Shop s = Make();
    fs::create_directories(SaveFolder(s));
    std::ofstream(SaveFolder(s) / "savegame.save") << "not a save";
    // The log starts here, so it holds just the messages of this shop.
    LogCapture log;
    s.shop->Start();
    s.shop->world.Seconds(1.5);
    // A file that is there but is no save gets its own warning, and must not be reported as a
    // first start.
    EXPECT_FALSE(log.Contains("Save file does not exists", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Warning));
}

TEST_F(SaveFixture, AFailingAutosaveWarnsOncePerStreak) {
    Shop s = Make();
    s.shop->Start();
    s.shop->world.Seconds(1.5);
    // Nothing can be renamed over a folder: every autosave fails, as on a full disk.
    fs::create_directories(SaveFolder(s) / "temp.save" / "blocked");
    LogCapture log;
    // Each step ends with the write on disk, and the next step's first frame takes its outcome:
    // a slow disk cannot make one write span every autosave.
    for (int autosave = 0; autosave < 12; ++autosave) {
        // A new amount in each pass, 100 to 111, so that no autosave is skipped for lack of a
        // change.
        s.shop->player.SetMoney(100 + autosave);
        s.shop->world.Seconds(SaveHandler::kAutosaveSeconds);
    }
    s.shop->world.Frames(1);
    // Counts warnings of every kind, so an unrelated one would fail the test as well.
    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1) << "twelve failed autosaves, one warning";
    EXPECT_TRUE(log.Contains("saved again at the next autosave", LogLevel::Warning));
    fs::remove_all(SaveFolder(s) / "temp.save");
    s.shop->player.SetMoney(12);
    s.shop->world.Seconds(SaveHandler::kAutosaveSeconds);
    s.shop->world.Frames(1);  // an autosave's outcome is taken in a frame after its write
    // The 12 is the number of passes above, and has nothing to do with the money set to 12.
    EXPECT_TRUE(log.Contains("saved again, after 12 failed saves", LogLevel::Info));
    EXPECT_EQ(Save::FromText(*ReadFile(SaveFolder(s) / "savegame.save"))->playerMoney, 12);
}

// The autosave keeps the text it last wrote or read instead of reading the file back; a file that
// is not as it was last written is written again all the same.
TEST_F(SaveFixture, AnUnchangedProgressIsWrittenAgainWhenTheFileIsNotAsLastWritten) {
    // Brings a shop to a known state: loaded, 99 money, one autosave done. Returns the file's
    // text, to compare with after the file has been disturbed.
    auto savedOnce = [&](Shop& s) {
        s.shop->Start();
        s.shop->world.Seconds(1.5);
        s.shop->player.SetMoney(99);
        s.shop->world.Seconds(5.6);
        return ReadFile(SaveFolder(s) / "savegame.save");
    };
    {
        Shop s = Make();
        auto written = savedOnce(s);
        ASSERT_TRUE(written);
        // Takes the folder away with the file, so the next autosave has to create both although
        // the progress is the same.
        fs::remove_all(SaveFolder(s));  // while the game runs
        s.shop->world.Seconds(5);
        EXPECT_EQ(ReadFile(SaveFolder(s) / "savegame.save"), written) << "a deleted save";
    }
    {
        Shop s = Make();
        auto written = savedOnce(s);
        ASSERT_TRUE(written);
        // The last rename of a save fails: temp.save holds the newer progress.
        fs::path file = SaveFolder(s) / "savegame.save";
        fs::remove(file);
        // A file cannot be renamed over a folder, so the write to temp.save succeeds and just the
        // last step fails.
        fs::create_directories(file / "blocked");
        s.shop->player.SetMoney(98);
        s.shop->world.Seconds(5);
        // temp.save now holds 98 money while the handler last completed a save with 99.
        ASSERT_TRUE(fs::exists(SaveFolder(s) / "temp.save"));
        fs::remove_all(file);
        std::ofstream(file) << *written;
        // Back to the progress last written: temp.save must not stay to win the next load.
        s.shop->player.SetMoney(99);
        s.shop->world.Seconds(5);
        // Comparing progress with the last written text alone would find nothing to do and leave
        // the 98 in place, so the leftover file has to count as a change.
        EXPECT_FALSE(fs::exists(SaveFolder(s) / "temp.save"));
        EXPECT_EQ(ReadFile(file), written);
    }
}

// The menu is served only with a dish of its own, and the dish comes back with the save.
TEST_F(SaveFixture, ASavedMenuComesBackWithTheDishItNeeds) {
    // Created locked and added before Make, so the unlock seen below can come from the save alone.
    catalogue.Item("Tteok", BentoParts::Carbs, 5, false, FoodMenuTypes::Korean);
    Shop s = Make();
    fs::create_directories(SaveFolder(s));
    // The list replaces SaveText's own, so Ramen is not in this save and Tteok is the one item it
    // unlocks.
    std::ofstream(SaveFolder(s) / "savegame.save") << SaveText(
        {{"playerXP", 31000}, {"selectFoodMenu", "Korean"}, {"itemsUnlocked", {"Tteok,True"}}});
    s.shop->Start();
    s.shop->world.Seconds(1.5);
    EXPECT_TRUE(s.shop->Item("Tteok")->isUnlocked);
    EXPECT_EQ(s.shop->menus.currentType, FoodMenuTypes::Korean);
}

TEST_F(SaveFixture, SavingNowWritesAtOnceButNeverBeforeTheLoad) {
    Shop s = Make();
    fs::create_directories(SaveFolder(s));
    std::ofstream(SaveFolder(s) / "savegame.save") << SaveText({{"playerMoney", 40}});
    // Builds the scene without running a frame, which leaves the handler in place but the save not
    // yet loaded.
    s.shop->world.scene().Build();
    // A refusal must leave the file alone: writing now would replace the 40 money with the
    // defaults of a game that has not read it.
    EXPECT_FALSE(s.saves->SaveNow()) << "before the load the file holds more than the game";
    EXPECT_NE(ReadFile(SaveFolder(s) / "savegame.save")->find("40"), std::string::npos);
    s.shop->world.Seconds(1.5);
    s.shop->player.SetMoney(551);  // a day's payout, a moment before the player quits
    // No time passes between this call and the read below, so the write must be complete when
    // SaveNow returns true.
    EXPECT_TRUE(s.saves->SaveNow());
    auto saved = Save::FromText(*ReadFile(SaveFolder(s) / "savegame.save"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->playerMoney, 551);
    EXPECT_FALSE(fs::exists(SaveFolder(s) / "temp.save"));
}

}  // namespace
}  // namespace kb
