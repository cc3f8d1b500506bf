#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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
    test::TempDir assets;
    test::Catalogue catalogue{assets};

    void SetUp() override {
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        catalogue.Item("Ramen", BentoParts::Carbs, 6, false);
        catalogue.Administrator("Amiru", "Gohan");
        catalogue.Administrator("Oburo", "Ramen", false);
    }
    struct Shop {
        std::unique_ptr<test::ShopWorld> shop;
        SaveHandler* saves = nullptr;
    };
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
    shop.inventory.UnlockItem(shop.Item("Ramen").get());
    auto& oburo = shop.Admin<OburoScripts>();
    shop.admins.UnlockAdministrator(&oburo);
    shop.admins.UnlockAdministratorOutfit(&oburo, 1);
    shop.admins.SetAdiministrator(&oburo);
    shop.world.Seconds(5.6);  // one autosave: 5 s, then its 0.5 s wait
    auto text = ReadFile(SaveFolder(first) / "savegame.save");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"Ramen,True\""), std::string::npos);
    EXPECT_NE(text->find("\"Oburo(Clone)-0:"), std::string::npos) << *text;
    EXPECT_LT(text->find("playerMoney"), text->find("scenaryCustomizationSelectedObjects"));

    // One game runs at a time (its handlers are single instances): keep the folder, end the run.
    test::TempDir kept;
    fs::path folder = kept.path() / "SaveGame";
    fs::copy(SaveFolder(first), folder, fs::copy_options::recursive);
    probe.Reset();
    first.shop.reset();
    Shop second = Make(&folder);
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
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_ino) : 0;
}

TEST_F(SaveFixture, AutosaveWritesOnlyWhatChanged) {
    Shop s = Make();
    s.shop->Start();
    s.shop->world.Seconds(1.5 + 5.6);  // loaded, then the first autosave of a new game
    fs::path file = SaveFolder(s) / "savegame.save";
    std::uintmax_t first = FileIdentity(file);
    ASSERT_NE(first, 0u);

    s.shop->world.Seconds(5);
    EXPECT_EQ(FileIdentity(file), first) << "the same progress is not written again";

    s.shop->player.SetMoney(654);
    s.shop->world.Seconds(5);
    EXPECT_NE(FileIdentity(file), first);
    auto text = ReadFile(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"playerMoney\": 654"), std::string::npos) << *text;
    EXPECT_EQ(std::distance(fs::directory_iterator(SaveFolder(s)), fs::directory_iterator()), 1)
        << "only the save file is left in the folder";
}

TEST_F(SaveFixture, LeftoverAndBrokenFilesAtLoad) {
    Save complete;
    complete.playerMoney = 77;
    complete.selectFoodMenu = "Japanese";
    struct Case {
        const char* save;  // null: no file
        const char* temp;
        int money;
        bool keptAside;
    };
    std::string good = complete.ToText();
    const Case cases[] = {
        {nullptr, good.c_str(), 77, false},                 // a complete temporary file is promoted
        {good.c_str(), "{\"playerMoney\": 5", 77, false},   // a half-written one is dropped
        {"{\"playerMoney\": \"lots\"}", nullptr, 0, true},  // an unreadable save is kept aside
    };
    for (const Case& c : cases) {
        Shop s = Make();
        fs::create_directories(SaveFolder(s));
        if (c.save) std::ofstream(SaveFolder(s) / "savegame.save") << c.save;
        if (c.temp) std::ofstream(SaveFolder(s) / "temp.save") << c.temp;
        s.shop->Start();
        s.shop->world.Seconds(1.5);
        EXPECT_EQ(s.shop->player.GetMoney(), c.money);
        EXPECT_FALSE(fs::exists(SaveFolder(s) / "temp.save"));
        EXPECT_EQ(fs::exists(SaveFolder(s) / "savegame.save.unreadable"), c.keptAside);
        EXPECT_TRUE(s.saves->gameLoaded);
    }
}

TEST(SaveEntries, ReadersSplitTheirTexts) {
    EXPECT_EQ(Split("A-0:True|1:False|", '|'),
              (std::vector<std::string>{"A-0:True", "1:False", ""}));
    EXPECT_TRUE(ParseItemInfo("Rice,True").unlocked);
    EXPECT_FALSE(ParseItemInfo("Rice,False").unlocked);
    EXPECT_FALSE(ParseItemInfo("Rice").unlocked);
    EXPECT_EQ(ParseItemInfo("Rice(Clone),True").itemName, "Rice(Clone)");
    EXPECT_FALSE(Save::FromText("{\"playerMoney\": 1}")) << "a save lacking members is not read";
}

}  // namespace
}  // namespace kb
