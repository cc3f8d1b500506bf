#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

bool IsJson(const std::string& text) {
    return ParseJson(text).has_value();
}

TEST(DataDir, WholeFileOperations) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    EXPECT_TRUE(dir.CreateFolder("SaveGame"));
    EXPECT_TRUE(dir.Write("SaveGame/a.save", "one"));
    EXPECT_TRUE(dir.Write("SaveGame/a.save", "two"));
    EXPECT_EQ(dir.Read("SaveGame/a.save"), "two");
    EXPECT_TRUE(dir.Copy("SaveGame/a.save", "SaveGame/b.save"));
    EXPECT_TRUE(dir.Copy("SaveGame/a.save", "SaveGame/b.save")) << "copy replaces";
    EXPECT_EQ(dir.Read("SaveGame/b.save"), "two");
    EXPECT_TRUE(dir.Delete("SaveGame/a.save"));
    EXPECT_FALSE(dir.Exists("SaveGame/a.save"));
    EXPECT_FALSE(fs::exists(tmp.path() / "SaveGame/b.save.writing")) << "no temporary left behind";
}

TEST(DataDir, PathsOutsideTheFolderAreRefused) {
    test::TempDir tmp;
    DataDir dir(tmp.path() / "data");
    LogCapture log;
    EXPECT_FALSE(dir.Write("../escape", "x"));
    EXPECT_FALSE(dir.Write("/tmp/escape", "x"));
    EXPECT_FALSE(dir.Read("a/../../escape"));
    EXPECT_FALSE(fs::exists(tmp.path() / "escape"));
    EXPECT_EQ(log.Count("outside the data folder"), 3);
}

TEST(DataDir, TruncatedTemporaryNeverReplacesAGoodFile) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    ASSERT_TRUE(dir.Write("game.save", R"({"money": 10})"));
    // A crash in the middle of a later write leaves half a temporary file beside the good one.
    tmp.WriteFile("game.save.writing", R"({"mon)");
    tmp.WriteFile("temp.save", R"({"money": 2)");
    LogCapture log;
    EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", IsJson), R"({"money": 10})");
    EXPECT_FALSE(dir.Exists("temp.save"));
    EXPECT_TRUE(log.Contains("Discarding the incomplete temporary file", LogLevel::Warning));
}

TEST(DataDir, CompleteTemporaryReplacesTheFileAndUnreadableFilesAreKeptAside) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    tmp.WriteFile("game.save", R"({"money": 1})");
    tmp.WriteFile("temp.save", R"({"money": 2})");
    EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", IsJson), R"({"money": 2})");
    EXPECT_EQ(dir.Read("game.save"), R"({"money": 2})");

    tmp.WriteFile("game.save", "garbage");
    LogCapture log;
    EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", IsJson), std::nullopt);
    EXPECT_EQ(dir.Read("game.save.unreadable"), "garbage");
    EXPECT_FALSE(dir.Exists("game.save"));
    EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Warning));
}

TEST(DataDir, WritingThroughATemporaryReplacesTheFileAndLeavesNoTemporary) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    ASSERT_TRUE(dir.Write("room.save", "old"));
    EXPECT_TRUE(dir.WriteThrough("room.save", "roomTemp.save", "new"));
    EXPECT_EQ(dir.Read("room.save"), "new");
    EXPECT_FALSE(dir.Exists("roomTemp.save"));
    EXPECT_FALSE(fs::exists(tmp.path() / "roomTemp.save.writing"));
    LogCapture log;
    EXPECT_FALSE(dir.WriteThrough("room.save", "../escape", "x"));
    EXPECT_EQ(dir.Read("room.save"), "new");
}

TEST(DataDir, AnIncompleteTemporaryCanBeKeptAsideInsteadOfDiscarded) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    tmp.WriteFile("room.save", R"({"a": 1})");
    tmp.WriteFile("roomTemp.save", R"({"a": )");
    LogCapture log;
    EXPECT_EQ(dir.ReadRecovering("room.save", "roomTemp.save", IsJson,
                                 DataDir::IncompleteTemporary::KeepAside),
              R"({"a": 1})");
    EXPECT_FALSE(dir.Exists("roomTemp.save"));
    EXPECT_EQ(dir.Read("roomTemp.save.incomplete"), R"({"a": )");
    EXPECT_TRUE(log.Contains("Keeping the incomplete temporary file", LogLevel::Warning));
}

TEST(Preferences, RoundTripThroughTheFile) {
    test::TempDir tmp;
    fs::path file = tmp.path() / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("language"));
        EXPECT_EQ(prefs.GetInt("gameDifficulty", 1), 1);
        prefs.SetInt("gameDifficulty", 2);
        prefs.SetFloat("musicVolume", 0.25f);
        prefs.SetString("language", "Português");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        EXPECT_TRUE(prefs.Save());
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("gameDifficulty"), 2);
    EXPECT_FLOAT_EQ(again.GetFloat("musicVolume"), 0.25f);
    EXPECT_EQ(again.GetString("language"), "Português");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetString("gameDifficulty", "none"), "none")
        << "a value of another type reads as missing";
}

TEST(Preferences, CorruptFileIsKeptAsideAndDefaultsApply) {
    test::TempDir tmp;
    for (const char* corrupt : {"{\"language\": \"Eng", "[1, 2]", "{\"a\": [1]}"}) {
        tmp.WriteFile("preferences.json", corrupt);
        LogCapture log;
        Preferences prefs(tmp.path() / "preferences.json");
        EXPECT_FALSE(prefs.HasKey("language"));
        EXPECT_EQ(ReadFile(tmp.path() / "preferences.json.unreadable"), corrupt);
        EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Warning));
        prefs.SetInt("x", 1);
        EXPECT_TRUE(prefs.Save());
    }
}

}  // namespace
}  // namespace kb
