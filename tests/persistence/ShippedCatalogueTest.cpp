/*
 * Checks the shipped content pack for gaps and for numbers outside the game's ranges. The fixture
 * loads it once for each test through a real ContentLoader and captures the log meanwhile, then
 * each test walks one kind of record, by way of the loader's lists, the catalogue or the raw
 * assets. Counts are exact, so adding or removing content means changing the numbers here.
 * Pictures and sounds are looked up by name in the loaded assets, so a misspelt name fails with
 * the record that holds it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/GameText.h"
#include "records/AdministratorSOBuilder.h"
#include "records/ContentLoader.h"
#include "records/GalleryPictureSOBuilder.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// The content pack as it ships, loaded the way the game loads it.
struct ShippedFixture : ::testing::Test {
    // The order of these members matters: the log must exist before the world so that it catches
    // warnings from the start, and the loader and catalogue are built from the world.
    LogCapture log;
    test::TestWorld w{KB_SOURCE_ASSETS};
    ContentLoader& loader = w.root().CreateChild("loader").AddComponent<ContentLoader>();
    RecordCatalog catalog{w.engine().records()};

    void SetUp() override {
        w.scene().Build();
        // The frames give the loader time to fill the lists that the tests then dereference.
        w.Frames(40);
    }
    void ExpectPicture(const std::string& name, const std::string& owner) {
        // An empty name counts as missing and is not looked up at all.
        EXPECT_TRUE(!name.empty() && w.assets().GetSprite(name))
            << owner << " names the missing picture \"" << name << "\"";
    }
    void ExpectSound(const std::string& name, const std::string& owner) {
        EXPECT_TRUE(w.assets().GetSound(name))
            << owner << " names the missing sound \"" << name << "\"";
    }
};

TEST_F(ShippedFixture, EveryRecordLoadsWithoutAWarning) {
    // SetUp has already done the loading, so the captured log is complete when the test begins.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

TEST_F(ShippedFixture, FoodMenusHaveTheirItemsAndLocks) {
    std::map<FoodMenuTypes, std::map<BentoParts, int>> perPart;
    std::map<BentoParts, int> unlockedJapanese;
    int ads = 0, rate = 0;
    for (const auto& item : *loader.foodItems) {
        // A first use of a key in these maps starts at 0, so no setting up is needed. It also
        // means that a missing combination reads as 0 below and fails the check.
        ++perPart[item->foodMenuType][item->bentoCategory];
        // Save entries carry the name with "(Clone)" too, as in "Gohan(Clone)", though food is
        // listed there without it.
        EXPECT_EQ(item->name, item->itemName + "(Clone)")
            << "a food record is named by its item name";
        EXPECT_GE(item->sellPrice, 2);
        EXPECT_LE(item->sellPrice, 15);
        ExpectPicture(item->itemSprite, item->itemName);
        ExpectPicture(item->Icon(), item->itemName);
        if (item->foodMenuType == FoodMenuTypes::Japanese && item->isUnlocked)
            ++unlockedJapanese[item->bentoCategory];
        if (item->foodMenuType == FoodMenuTypes::Korean) {
            EXPECT_TRUE(item->isLevelLocked && item->levelToUnlock >= 20) << item->itemName;
        }
        // A flag adds 1 when it is set and 0 when not.
        ads += item->isADsLocked;
        rate += item->isRateUsLocked;
        // A locked item needs at least one kind of lock that the player can open. A level lock
        // alone does not count.
        if (!item->isUnlocked) {
            EXPECT_TRUE(item->isPriceLocked || item->isADsLocked || item->isRateUsLocked)
                << item->itemName << " can never be unlocked";
        }
    }
    // Each part has 6 + 5 + 3 = 14 dishes over the three menus, 56 for the four parts. Two
    // Japanese dishes per part are open from the start, so a new game can fill a whole bento.
    for (BentoParts p :
         {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables, BentoParts::Drink}) {
        EXPECT_EQ(perPart[FoodMenuTypes::Japanese][p], 6);
        EXPECT_EQ(perPart[FoodMenuTypes::Korean][p], 5);
        EXPECT_EQ(perPart[FoodMenuTypes::Chinese][p], 3);
        EXPECT_EQ(unlockedJapanese[p], 2);
    }
    EXPECT_EQ(ads, 3);
    EXPECT_EQ(rate, 1);
}

TEST_F(ShippedFixture, CustomersSpreadOverTheLevels) {
    ASSERT_EQ(loader.customerItems->size(), 16u);
    int atLevelOne = 0;
    for (const auto& c : *loader.customerItems) {
        atLevelOne += c->levelToShow == 1;
        // Level 2 is left out on purpose of the rule: a customer comes at level 1 or from 3 to 40.
        EXPECT_TRUE(c->levelToShow == 1 || (c->levelToShow >= 3 && c->levelToShow <= 40))
            << c->name;
        EXPECT_GE(c->xpToGive, 8);
        EXPECT_LE(c->xpToGive, 30);
        for (const auto* face : {&c->normal, &c->happy, &c->sad}) ExpectPicture(*face, c->name);
    }
    // With 16 customers in all, the other 10 arrive from level 3 on.
    EXPECT_EQ(atLevelOne, 6);
}

TEST_F(ShippedFixture, AdministratorsHaveOutfitsVoicesAndTheirOwnItems) {
    auto admins = catalog.Folder<AdministratorSOBuilder>("Administrators");
    std::set<std::string> names, items;
    for (const auto& a : admins) {
        names.insert(a->administratorName);
        // Stops the test on a null item, because the next lines read through it.
        ASSERT_TRUE(a->unlockableItem) << a->name;
        // The insert reports false for a name already in the set, which is how a shared item
        // shows.
        EXPECT_TRUE(items.insert(a->unlockableItem->itemName).second)
            << "two administrators share an item";
        EXPECT_TRUE(a->unlockableItem->isPriceLocked || a->unlockableItem->isADsLocked) << a->name;
        EXPECT_GE(a->levelToUnlock, 1);
        EXPECT_LE(a->levelToUnlock, 30);
        // Compares both ways: Amiru must be unlocked and the other administrators must not be.
        EXPECT_EQ(a->isUnlocked, a->administratorName == "Amiru");
        // Stops the test on a wrong count, since the first outfit is read by index next.
        ASSERT_EQ(a->adminOutfits.size(), 3u);
        EXPECT_TRUE(a->adminOutfits[0].isUnlocked);
        for (const auto& o : a->adminOutfits) {
            ExpectPicture(o.adminPortrait, a->name);
            ExpectPicture(o.adminFullImage, a->name);
        }
        const auto& voice = *a->administratorSound;
        EXPECT_EQ(voice.welcome.size(), 2u);
        EXPECT_EQ(voice.bye.size(), 1u);
        EXPECT_EQ(voice.happyBento.size(), 2u);
        EXPECT_EQ(voice.sadBento.size(), 2u);
        EXPECT_EQ(voice.combo.size(), 1u);
        for (const auto* lines :
             {&voice.welcome, &voice.bye, &voice.happyBento, &voice.sadBento, &voice.combo})
            for (const auto& s : *lines) ExpectSound(s, a->name);
    }
    // Comparing the whole set finds a missing name as well as an unexpected one.
    EXPECT_EQ(names, (std::set<std::string>{"Tomaki", "Rensu", "Oburo", "Velim", "Sorafu", "Gideli",
                                            "Amiru", "Lumika", "MomoChiri", "Esuka"}));
    auto gallery = catalog.Label<GalleryPictureSOBuilder>("Gallery");
    ASSERT_EQ(gallery.size(), 10u);
    for (const auto& g : gallery) {
        EXPECT_EQ(g->pictures.size(), 5u);
        for (const auto& p : g->pictures) ExpectPicture(p.picture, g->name);
    }
}

TEST_F(ShippedFixture, SceneryAndMiniRoomHaveDefaultsAndPrices) {
    std::map<ScenaryObjectCategory, int> perCategory, defaults;
    int ads = 0;
    for (const auto& s : *loader.scenaryItems) {
        ++perCategory[s->category];
        // Adds up the unlocked records per category, which must come to exactly one: the object a
        // new game shows.
        defaults[s->category] += s->isUnlocked;
        ads += s->isADsLocked;
        // Prices are checked just for objects that are bought, not for those open from the start
        // or unlocked by an ad.
        if (!s->isUnlocked && !s->isADsLocked) {
            EXPECT_TRUE(s->price >= 50 && s->price <= 600) << s->name;
        }
        ExpectPicture(s->sprite, s->name);
        ExpectPicture(s->Icon(), s->name);
    }
    // The loop below visits only categories that have a record, so a category with none would go
    // unnoticed without this count. In all, 13 categories of 4 make 52 objects.
    EXPECT_EQ(perCategory.size(), 13u);
    for (const auto& [category, count] : perCategory) {
        EXPECT_EQ(count, 4);
        EXPECT_EQ(defaults[category], 1);
    }
    EXPECT_EQ(ads, 2);

    std::map<MiniRoomCategories, int> room;
    for (const auto& m : *loader.miniRoomObjects) {
        ++room[m->roomCategory];
        // Objects with id 0 must be open from the start.
        if (m->id == 0) {
            EXPECT_TRUE(m->isUnlocked) << m->name;
        }
        ExpectPicture(m->objectSprite, m->name);
        ExpectPicture(m->objectIconSprite, m->name);
    }
    EXPECT_EQ(room[MiniRoomCategories::Background], 4);
    EXPECT_EQ(room[MiniRoomCategories::Furniture], 10);
    EXPECT_EQ(room[MiniRoomCategories::Decoration], 10);
    EXPECT_EQ(room[MiniRoomCategories::Character], 10);
}

TEST_F(ShippedFixture, RecordNamesAreUniqueAndPlain) {
    // One set for all folders, so a name must be unique across kinds of record, not just within
    // its own.
    std::set<std::string> seen;
    for (const auto* folder : {"Food", "Customer", "Administrators", "AdministratorSounds",
                               "Gallery", "Scenary", "MiniRoom"})
        for (const RecordFile* r : w.engine().records().Label(folder)) {
            EXPECT_TRUE(seen.insert(r->name).second) << r->name;
            // These characters separate the parts of a save entry, as in
            // "Velim(Clone)-0:True|1:False|" and "Ramen,True". A name containing one would be
            // split in the wrong place when read back.
            EXPECT_EQ(r->name.find_first_of(",-|:"), std::string::npos) << r->name;
        }
    // A folder that yields no records passes the loop without a check, so a floor on the total is
    // needed.
    EXPECT_GT(seen.size(), 180u);
}

TEST_F(ShippedFixture, TranslationTablesHoldEveryKey) {
    std::set<std::string> englishKeys;
    // English comes first because its keys become the measure for the languages after it.
    for (const char* language : {"English", "Portuguese", "Spanish", "Italian"}) {
        auto text = w.assets().ReadText(language);
        ASSERT_TRUE(text) << language;
        auto table = ParseJson(*text);
        ASSERT_TRUE(table && table->is_array()) << language;
        std::set<std::string> keys;
        for (const auto& entry : *table) {
            // Both members must exist before they are read by name below.
            ASSERT_TRUE(entry.contains("keyName") && entry.contains("text")) << language;
            EXPECT_FALSE(entry["text"].get<std::string>().empty())
                << language << " " << entry["keyName"];
            keys.insert(entry["keyName"].get<std::string>());
        }
        // Checks the keys used by the code against the table. A table may hold further keys, as
        // long as each language has the same ones.
        for (const auto& key : GameText::Keys())
            EXPECT_TRUE(keys.contains(std::string(key.name))) << language << " " << key.name;
        // Filled in the first pass, so English is compared with itself and the other three with
        // English. Equality also catches a key that exists in a translation but not in English.
        if (englishKeys.empty()) englishKeys = keys;
        EXPECT_EQ(keys, englishKeys) << language;
    }
}

}  // namespace
}  // namespace kb
