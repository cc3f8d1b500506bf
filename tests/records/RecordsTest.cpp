/*
 * Checks how JSON record files become typed definitions: plain fields, enum values, lists and
 * references by name, and what happens to files that do not fit. The fixture writes an item, a
 * voice, an administrator and a gallery into a temporary folder; Open then builds a store over
 * that folder and a catalogue over the store. Tests that need more files, or damaged ones, write
 * them before calling Open. A bad record has to show up as a warning in the captured log while the
 * good one beside it still loads.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/AdministratorSOBuilder.h"
#include "records/Enumerations.h"
#include "records/GalleryPictureSOBuilder.h"
#include "records/RecordCatalog.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// The null icon exercises the fallback to the sprite. The broken-file test cuts and replaces
// pieces of this text by searching for them, so a change to its spacing or field order has to be
// matched there.
const char* kOnigiri = R"({"type": "ItemSOBuilder", "itemName": "Onigiri", "bentoCategory": "Carbs",
  "foodMenuType": "Japanese", "buyPrice": 0, "sellPrice": 3, "levelToUnlock": 0,
  "itemSprite": "OnigiriSprite", "itemIcon": null, "isUnlocked": true, "isPriceLocked": false,
  "isADsLocked": false, "isLevelLocked": false, "isRateUsLocked": false})";

const char* kVoice =
    R"({"type": "AdministratorSoundSOBuilder", "welcome": ["Hi1", "Hi2"], "bye": [],
  "happyBento": ["Yum"], "sadBento": ["Oh"], "combo": ["Combo"]})";

// The item and the voice are given by record name and resolve to the other two texts. The single
// outfit matters too: asking for outfit 2 must fall back to it.
const char* kAmiru = R"({"type": "AdministratorSOBuilder", "administratorName": "Amiru",
  "rewardDescription": "More money", "unlockableItem": "Onigiri", "administratorSound": "AmiruVoice",
  "levelToUnlock": 1, "isUnlocked": true, "isLevelLocked": false,
  "adminOutfits": [{"adminPortrait": "AmiruPortrait0", "adminFullImage": "AmiruFull0", "isUnlocked": true}]})";

struct RecordsFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the catalogue goes before the store it was built
    // on, and the folder goes last.
    test::TempDir dir;
    std::unique_ptr<ContentStore> store;
    std::unique_ptr<RecordCatalog> catalog;

    // Writes the files but opens nothing, which leaves a test free to add its own records first.
    // The enums are registered here so that a text such as "Carbs" can be read as a value.
    void SetUp() override {
        RegisterCatalogueEnums();
        dir.WriteFile("Food/Slot1/Japanese/Onigiri.json", kOnigiri);
        dir.WriteFile("AdministratorSounds/AmiruVoice.json", kVoice);
        dir.WriteFile("Administrators/Amiru.json", kAmiru);
        dir.WriteFile("Gallery/AmiruMemories.json",
                      R"({"type": "GalleryPictureSOBuilder", "administrator": "Amiru",
                          "pictures": [{"picture": "AmiruBeach", "isUnlocked": false}]})");
    }
    void Open() {
        store = std::make_unique<ContentStore>(dir.path());
        catalog = std::make_unique<RecordCatalog>(*store);
    }
};

TEST_F(RecordsFixture, RecordsReadWithReferencesToSharedDefinitions) {
    Open();
    auto items = catalog->Folder<ItemSOBuilder>("Food/Slot1/Japanese");
    ASSERT_EQ(items.size(), 1u);
    const ItemSOBuilder& onigiri = *items[0];
    EXPECT_EQ(onigiri.name, "Onigiri");
    EXPECT_EQ(onigiri.bentoCategory, BentoParts::Carbs);
    EXPECT_EQ(onigiri.sellPrice, 3);
    EXPECT_EQ(onigiri.Icon(), "OnigiriSprite") << "without an icon the sprite stands for it";

    auto admins = catalog->Folder<AdministratorSOBuilder>("Administrators");
    ASSERT_EQ(admins.size(), 1u);
    EXPECT_EQ(admins[0]->unlockableItem, items[0]) << "references yield the one definition";
    EXPECT_EQ(admins[0]->administratorSound->welcome, (std::vector<std::string>{"Hi1", "Hi2"}));
    EXPECT_EQ(admins[0]->Outfit(2)->adminFullImage, "AmiruFull0")
        << "a single outfit is always outfit 0";

    auto gallery = catalog->Label<GalleryPictureSOBuilder>("Gallery");
    ASSERT_EQ(gallery.size(), 1u);
    EXPECT_EQ(gallery[0]->administrator, admins[0]);
    EXPECT_EQ(gallery[0]->pictures.at(0).picture, "AmiruBeach");
}

TEST_F(RecordsFixture, WorkingCopiesAreNamedAndIndependent) {
    Open();
    auto definition = catalog->Definition<ItemSOBuilder>("Onigiri");
    // The copy gets "(Clone)" added to its name, and changing its unlocked flag must leave the
    // shared definition untouched.
    auto copy = WorkingCopy(*definition);
    EXPECT_EQ(copy->name, "Onigiri(Clone)");
    copy->isUnlocked = false;
    EXPECT_TRUE(definition->isUnlocked);
}

TEST_F(RecordsFixture, BrokenRecordFilesAreSkippedWithAWarningNamingThem) {
    struct Case {
        const char* file;
        std::string text;
        const char* why;
    };
    std::string onigiri = kOnigiri;
    // Erases from the field's opening quote through the next comma, so "sellPrice": 3, goes as a
    // whole and the rest stays valid JSON. This works for a field that is not the last one and
    // whose value holds no comma.
    auto without = [&](const std::string& field) {
        std::string s = onigiri;
        auto at = s.find("\"" + field + "\"");
        auto end = s.find(',', at);
        return s.erase(at, end - at + 1);
    };
    // Changes the first occurrence only. The text must be present, since std::string::replace
    // throws when given the position npos.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = onigiri;
        return s.replace(s.find(from), from.size(), to);
    };
    // Each case breaks one thing. The first 40 characters end inside the item's name, just after
    // "O, so that text is not JSON at all; 1.5 is a proper number but not a whole one.
    const Case cases[] = {
        {"Truncated", onigiri.substr(0, 40), "not a JSON object"},
        {"NoPrice", without("sellPrice"), "field \"sellPrice\": missing field"},
        {"TextPrice", replaced("\"sellPrice\": 3", "\"sellPrice\": \"3\""),
         "field \"sellPrice\": expected a number"},
        {"BadPart", replaced("\"Carbs\"", "\"Dessert\""), "field \"bentoCategory\": unknown value"},
        {"FloatLevel", replaced("\"levelToUnlock\": 0", "\"levelToUnlock\": 1.5"),
         "expected a whole number"},
    };
    for (const Case& c : cases)
        dir.WriteFile(std::string("Food/Slot1/Japanese/") + c.file + ".json", c.text);
    Open();
    // Capturing starts after Open, so the warnings looked for below must come from the folder read
    // itself.
    LogCapture log;
    auto items = catalog->Folder<ItemSOBuilder>("Food/Slot1/Japanese");
    ASSERT_EQ(items.size(), 1u) << "the good record still loads";
    EXPECT_EQ(items[0]->name, "Onigiri");
    for (const Case& c : cases) {
        bool found = false;
        // The level, the file name and the reason must meet in one line; a reason logged for
        // another file does not count.
        for (const auto& line : log.lines())
            found |= line.level == LogLevel::Warning &&
                     line.text.find(std::string(c.file) + ".json") != std::string::npos &&
                     line.text.find(c.why) != std::string::npos;
        EXPECT_TRUE(found) << c.file << " should be reported with: " << c.why;
    }
}

TEST_F(RecordsFixture, AReferenceToAMissingRecordSkipsTheReferrer) {
    // Nine is the length of "Onigiri" with its two quotes. The position found in one temporary
    // string is valid in the other because both are built from the same text.
    dir.WriteFile(
        "Administrators/Ghost.json",
        std::string(kAmiru).replace(std::string(kAmiru).find("\"Onigiri\""), 9, "\"Nothing\""));
    Open();
    LogCapture log;
    auto admins = catalog->Folder<AdministratorSOBuilder>("Administrators");
    ASSERT_EQ(admins.size(), 1u);
    EXPECT_EQ(admins[0]->name, "Amiru");
    EXPECT_TRUE(
        log.Contains("no readable ItemSOBuilder record named \"Nothing\"", LogLevel::Warning));
}

}  // namespace
}  // namespace kb
