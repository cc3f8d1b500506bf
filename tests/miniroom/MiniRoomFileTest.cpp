/*
 * Checks the room's text format and its small calculations without building a scene. Room text
 * goes through MiniRoomSave::FromText and ToText, single entries through ParseFactoryEntry, and
 * drags and slider angles through plain functions that return their result. Tables of cases drive
 * the larger tests, and most checks stream the failing input. For input that cannot be used, the
 * tests look at what is kept, what a LogCapture heard and, for whole files, whether the lossy flag
 * was raised.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "miniroom/MiniRoomDraggable.h"
#include "miniroom/MiniRoomSave.h"
#include "miniroom/MiniRoomUIHandler.h"

namespace kb {
namespace {

// A room file as the game writes it: compact, members in order, whole floats with ".0".
constexpr const char* kRoomFile =
    R"({"objectsFactories":["0:Background","3:Furniture","0:Character"],)"
    R"("objectsInScene":[{"id":3,"roomCategory":1,"positionX":-120.5,"positionY":40.0,)"
    R"("rotation":270.0,"scale":1.25,"isFlipped":true},{"id":0,"roomCategory":3,)"
    R"("positionX":0.1,"positionY":-300.0,"rotation":12.75,"scale":0.7,"isFlipped":false}],)"
    R"("backgroundID":2})";

// The text comparison also covers number formatting: 0.1 and 0.7 have no exact binary form, so the
// writer must print a short decimal, not the digits of the stored float. The second object is
// checked only through this round trip.
TEST(MiniRoomFile, AFileIsReadAndWrittenBackByteForByte) {
    auto save = MiniRoomSave::FromText(kRoomFile);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->ToText(), kRoomFile);
    ASSERT_EQ(save->objectsInScene.size(), 2u);
    EXPECT_EQ(save->objectsInScene[0], (MiniRoomSceneObjectStruct{3, MiniRoomCategories::Furniture,
                                                                  -120.5f, 40, 270, 1.25f, true}));
    EXPECT_EQ(save->backgroundID, 2);
}

TEST(MiniRoomFile, WholeNumbersAreWrittenAsFloatsAndCategoriesAsNamesThenNumbers) {
    MiniRoomSave save;
    // The same category is stored in two ways: FactoryEntry joins id and name into "3:Furniture",
    // while a placed object writes its category as a number, so Decoration becomes 2.
    save.objectsFactories = {FactoryEntry(3, MiniRoomCategories::Furniture)};
    save.objectsInScene = {{7, MiniRoomCategories::Decoration, 1, -2, 0, 1, false}};
    EXPECT_EQ(save.ToText(),
              R"({"objectsFactories":["3:Furniture"],"objectsInScene":[{"id":7,"roomCategory":2,)"
              R"("positionX":1.0,"positionY":-2.0,"rotation":0.0,"scale":1.0,"isFlipped":false}],)"
              R"("backgroundID":0})");
    // A default save still writes its three members, with empty lists and a zero, so a written
    // file does not depend on what the room holds.
    EXPECT_EQ(MiniRoomSave{}.ToText(),
              R"({"objectsFactories":[],"objectsInScene":[],"backgroundID":0})");
}

TEST(MiniRoomFile, AnyWhitespaceReadsAndAbsentMembersReadAsMissing) {
    // The members also come in another order than the writer's, and objectsInScene is left out, so
    // reading must go by name and not by position.
    auto spaced =
        MiniRoomSave::FromText(" {\n \"backgroundID\" : 3 ,\n\t\"objectsFactories\": [ ] }\n");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->backgroundID, 3);
    // An empty object is a valid save with defaults. That differs from the refused texts in the
    // next test, where FromText returns nothing at all.
    auto empty = MiniRoomSave::FromText("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->objectsFactories.empty());
    EXPECT_TRUE(empty->objectsInScene.empty());
    EXPECT_EQ(empty->backgroundID, 0);
}

TEST(MiniRoomFile, TextThatIsNotOneWholeObjectIsRefused) {
    // The array and the number are valid JSON but not an object. "{} {}" begins with a whole
    // object, yet what follows it makes the text as a whole refused.
    for (const char* text : {"", "{\"objectsFactories\":[\"0:Backgr", "[1,2]", "3", "{} {}", "nul"})
        EXPECT_FALSE(MiniRoomSave::FromText(text)) << text;
}

TEST(MiniRoomFile, MembersOfTheWrongTypeAreSkippedWithALogLineAndTheRestIsKept) {
    LogCapture log;
    // Four things here cannot be used: the entry 5, the object with id "x", the object with
    // category 9 and the background "two". The expected log holds "Skipped" three times and a
    // warning that names backgroundID, which falls back to 0.
    auto save = MiniRoomSave::FromText(
        R"({"objectsFactories":["1:Furniture",5],"objectsInScene":[{"id":"x"},)"
        R"({"id":1,"roomCategory":9,"positionX":0,"positionY":0,"rotation":0,"scale":1,"isFlipped":false},)"
        R"({"id":2,"roomCategory":1,"positionX":0,"positionY":0,"rotation":0,"scale":1,"isFlipped":false}],)"
        R"("backgroundID":"two"})");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->objectsFactories, std::vector<std::string>{"1:Furniture"});
    ASSERT_EQ(save->objectsInScene.size(), 1u);
    EXPECT_EQ(save->objectsInScene[0].id, 2);
    EXPECT_EQ(save->backgroundID, 0);
    EXPECT_EQ(log.Count("Skipped"), 3);
    EXPECT_TRUE(log.Contains("backgroundID", LogLevel::Warning));
}

// What another writer may give. An object keeps every member it can use and defaults the
// others (a number beyond a float would be written back as null); only an object that names no
// record is skipped. Each member that is not as written is named, and the file is said to lose it.
TEST(MiniRoomFile, FilesFromOtherWritersKeepEveryPlacedObjectTheyCan) {
    // `object` is the text of one placed object, `read` is compared only when `kept` is true, and
    // `warning` also decides whether the file must count as lossy.
    struct Case {
        const char* object;
        bool kept;
        MiniRoomSceneObjectStruct read;
        const char* warning;  // null: nothing to say
    };
    const MiniRoomCategories kFurniture = MiniRoomCategories::Furniture;
    // 1.0 is accepted as the whole number 1, but 1.5 is no id. Missing rotation, scale and
    // isFlipped become 0, 1 and false in silence. A present but unusable value takes its default
    // with a warning: 1e39 exceeds the largest float, about 3.4e38, so positionX becomes 0, and a
    // 1 is not taken as true for isFlipped.
    const Case cases[] = {
        {R"({"id":1.0,"roomCategory":1.0,"positionX":2,"positionY":3,"rotation":0,"scale":1.0,"isFlipped":true})",
         true,
         {1, kFurniture, 2, 3, 0, 1, true},
         nullptr},
        {R"({"id":1,"roomCategory":1,"positionX":2,"positionY":3})",
         true,
         {1, kFurniture, 2, 3, 0, 1, false},
         nullptr},
        {R"({"id":1,"roomCategory":1,"positionX":1e39,"positionY":0,"rotation":0,"scale":2,"isFlipped":false})",
         true,
         {1, kFurniture, 0, 0, 0, 2, false},
         "\"positionX\" cannot be read"},
        {R"({"id":1,"roomCategory":1,"positionX":0,"positionY":0,"rotation":"x","scale":1,"isFlipped":1})",
         true,
         {1, kFurniture, 0, 0, 0, 1, false},
         "\"isFlipped\" cannot be read"},
        {R"({"id":1.5,"roomCategory":1})",
         false,
         {},
         "Skipped a placed object of the room: \"id\""},
        {R"({"id":1})", false, {}, "\"roomCategory\" is missing"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Starts as false for each case, so a true afterwards can only have come from FromText.
        bool lossy = false;
        auto save =
            MiniRoomSave::FromText(std::string(R"({"objectsInScene":[)") + c.object + "]}", &lossy);
        ASSERT_TRUE(save) << c.object;
        ASSERT_EQ(save->objectsInScene.size(), c.kept ? 1u : 0u) << c.object;
        if (c.kept) {
            EXPECT_EQ(save->objectsInScene[0], c.read) << c.object;
        }
        EXPECT_EQ(lossy, c.warning != nullptr) << c.object;
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << c.object;
        else
            EXPECT_TRUE(log.lines().empty()) << c.object;
    }
    bool lossy = false;
    // The byte 0xFF never occurs in valid UTF-8. The entry that contains it still counts, so two
    // entries remain, and the background after it is read as usual; only the lossy flag tells that
    // something changed.
    auto repaired = MiniRoomSave::FromText(
        "{\"objectsFactories\":[\"1:Furn\xFFiture\",\"2:Furniture\"],\"backgroundID\":1.0}",
        &lossy);
    ASSERT_TRUE(repaired) << "one bad byte costs only its own text";
    EXPECT_EQ(repaired->objectsFactories.size(), 2u);
    EXPECT_EQ(repaired->backgroundID, 1);
    EXPECT_TRUE(lossy);
}

TEST(MiniRoomFile, FactoryEntriesNeedAColonAndADecimalId) {
    struct Case {
        const char* entry;
        bool read;
        std::int32_t id;
        MiniRoomCategories category;
    };
    // The id must be plain digits up to the colon: a leading space, a point or a letter refuses
    // the entry, and 99999999999 does not fit in 32 bits, whose largest value is 2147483647. The
    // text after the colon never refuses an entry; if it matches no name, even when empty, the
    // category is Background.
    const Case cases[] = {
        {"3:Furniture", true, 3, MiniRoomCategories::Furniture},
        {"12:Character", true, 12, MiniRoomCategories::Character},
        {"2:Decoration", true, 2, MiniRoomCategories::Decoration},
        {"2:decoration", true, 2, MiniRoomCategories::Background},  // names are exact
        {"4:Sofa", true, 4, MiniRoomCategories::Background},
        {"4:", true, 4, MiniRoomCategories::Background},
        {"3Furniture", false, 0, {}},
        {":Furniture", false, 0, {}},
        {"x:Furniture", false, 0, {}},
        {"3.5:Furniture", false, 0, {}},
        {" 3:Furniture", false, 0, {}},
        {"99999999999:Furniture", false, 0, {}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto parsed = ParseFactoryEntry(c.entry);
        // Must hold before `parsed` is dereferenced below; for refused entries the loop goes on
        // after checking that one log line was written.
        ASSERT_EQ(parsed.has_value(), c.read) << c.entry;
        EXPECT_EQ(log.Count("Skipped the room entry"), c.read ? 0 : 1) << c.entry;
        if (!parsed) continue;
        EXPECT_EQ(parsed->id, c.id) << c.entry;
        EXPECT_EQ(parsed->roomCategory, c.category) << c.entry;
    }
}

TEST(MiniRoomDrag, APositionStopsAtTheEdgeOnEachAxisAlone) {
    // These are ranges, not points: x holds the lowest and y the highest value allowed on that
    // axis.
    const Vec2 x{-300, 300}, y{-200, 200};
    struct Case {
        Vec2 from, delta, to;
    };
    // Each axis is the sum of start and delta, held within its range. In the fourth case -290 - 50
    // = -340 becomes -300 and 190 + 50 = 240 becomes 200.
    const Case cases[] = {
        {{0, 0}, {50, -20}, {50, -20}},        // inside: follows
        {{280, 0}, {60, 30}, {300, 30}},       // past the right edge: x stops, y follows
        {{0, -190}, {-25, -40}, {-25, -200}},  // past the top: y stops, x follows
        {{-290, 190}, {-50, 50}, {-300, 200}},
        {{300, 0}, {-10, 0}, {290, 0}},  // back from the edge at once
    };
    for (const Case& c : cases) {
        Vec2 got = DraggedPosition(c.from, c.delta, x, y);
        EXPECT_FLOAT_EQ(got.x, c.to.x);
        EXPECT_FLOAT_EQ(got.y, c.to.y);
    }
}

TEST(MiniRoomSliders, RotationsShowInTheHalfOpenRangeAroundZero) {
    // The range excludes -180 and includes 180, so both ends of a half turn show as 180. Other
    // angles move by a full turn: 181 - 360 = -179 and 450 - 360 = 90.
    const std::pair<float, float> cases[] = {{0, 0},      {90, 90},  {180, 180}, {181, -179},
                                             {270, -90},  {359, -1}, {360, 0},   {-90, -90},
                                             {-180, 180}, {450, 90}};
    for (auto [node, slider] : cases) EXPECT_FLOAT_EQ(SliderRotation(node), slider) << node;
    // The way back gives angles from 0 and below 360: -90 + 360 = 270, and two full turns are 0.
    EXPECT_FLOAT_EQ(ReportedRotation(-90), 270);
    EXPECT_FLOAT_EQ(ReportedRotation(720), 0);
}

}  // namespace
}  // namespace kb
