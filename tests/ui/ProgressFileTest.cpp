/*
 * Checks that a progress file survives being written and read, and that damaged text is refused
 * with a message naming the damage. Sample builds the one good file from a save, a mini room and
 * relaxed bento slots; the tests either compare it with what is read back or spoil its text in one
 * place.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "miniroom/MiniRoomSave.h"
#include "persistence/Save.h"
#include "relaxed/RelaxedBentoHandler.h"
#include "ui/ProgressFile.h"

namespace kb {
namespace {

// A progress file as the game writes it: each part is the text of its own file.
ProgressFile Sample() {
    Save save;
    save.playerMoney = 1234;
    save.playerXP = 560;
    save.itemsUnlocked = {"Rice,True"};
    MiniRoomSave room;
    room.objectsFactories = {"3:Furniture"};
    room.objectsInScene = {{3, MiniRoomCategories::Furniture, 10.5f, -20, 90, 1.25f, true}};
    room.backgroundID = 2;
    RelaxedBentoHandler::BentoSlotSctruct bentos;
    bentos.bentoSlots = {{1, {{"Rice", 0}}, {{"BlueBox", 0}}}};
    return {save.ToText(), room.ToText(), bentos.ToText()};
}

TEST(ProgressFile, RoundTripKeepsEachFilesText) {
    ProgressFile written = Sample();
    std::string problem;
    auto read = ProgressFile::FromText(written.ToText(), &problem);
    // Stops the test when the read failed, since the lines below dereference the result.
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->saveGame, written.saveGame);
    EXPECT_EQ(read->miniRoom, written.miniRoom);
    EXPECT_EQ(read->relaxedBentos, written.relaxedBentos);
    EXPECT_EQ(Save::FromText(read->saveGame)->playerMoney, 1234);
}

// Every kind of damage refuses the whole file, and says which it is.
TEST(ProgressFile, ADamagedFileIsRefusedWhole) {
    const std::string good = Sample().ToText();
    // Each call parses the good text afresh, so a case carries its own damage and none from
    // another case.
    auto with = [&](const char* member, Json value) {
        Json j = *ParseJson(good);
        j[member] = std::move(value);
        return JsonText(j);
    };
    auto without = [&](const char* member) {
        Json j = *ParseJson(good);
        j.erase(member);
        return JsonText(j);
    };
    // Still valid JSON, but with a text where the money belongs. The damage sits inside the save's
    // own text, one level down, and the message must still name the member.
    Json badMoney = *ParseJson(Sample().saveGame);
    badMoney["playerMoney"] = "lots";
    std::string cutRoom = Sample().miniRoom;
    cutRoom.resize(cutRoom.size() / 2);
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    // Each `problem` is a fragment to be found in the message, not the whole of it. For "too
    // large", kMaxBytes spaces take the text past the limit whatever its own length, and as JSON
    // allows trailing spaces, the size is all that is wrong.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not complete JSON"},
        {"empty", "", "not complete JSON"},
        {"not an object", "[1, 2]", "not a \"kotori-bento-progress\" file"},
        {"another format", with("format", "some-other-game"), "not a \"kotori-bento-progress\""},
        {"a newer version", with("version", 2), "version is not 1"},
        {"no version", without("version"), "version is not 1"},
        {"a part missing", without("relaxedBentos"), "\"relaxedBentos\" is missing"},
        {"a part not a text", with("saveGame", Json::object()), "\"saveGame\" is missing or not"},
        {"a part cut short", with("miniRoom", cutRoom), "\"miniRoom\" is damaged"},
        {"a part of the wrong kind", with("relaxedBentos", "{\"x\": 1}"),
         "\"relaxedBentos\" is damaged"},
        {"a save member damaged", with("saveGame", JsonText(badMoney)), "playerMoney"},
        {"too large", good + std::string(ProgressFile::kMaxBytes, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(ProgressFile::FromText(c.text, &problem)) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(ProgressFile, BytesThatAreNotTextAreRefused) {
    std::string text = Sample().ToText();
    // The byte 0xff occurs in no valid UTF-8. It goes inside the quoted format name, so the JSON
    // structure around it stays whole.
    text.insert(text.find("kotori-bento-progress"), "\xff");
    EXPECT_FALSE(ProgressFile::FromText(text));
}

}  // namespace
}  // namespace kb
