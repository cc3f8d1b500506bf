/*
 * Checks the file layer on real files in temporary folders: whole-file reads and writes, saves
 * that go through a second name, recovery from torn files, writes done behind the caller,
 * preferences, the log and folder listings. A test puts files in place, makes its calls, then
 * compares what is on disk and what a LogCapture heard. Rules about time are driven by time points
 * or elapsed seconds passed in, so nothing sleeps. Failures are real ones from the file system: a
 * folder where a file should go, a broken link, a limit on file size.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// Given to ReadRecovering as its test of a whole file: JSON that was cut short does not parse.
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
    // The data folder is one level below the temporary one, so an escape through ".." would land
    // where the test can look for it.
    DataDir dir(tmp.path() / "data");
    LogCapture log;
    EXPECT_FALSE(dir.Write("../escape", "x"));
    EXPECT_FALSE(dir.Write("/tmp/escape", "x"));
    // This path starts inside: "a/.." is the data folder again, and the second ".." leaves it.
    // Looking at the start of the path alone would let it through.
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
    // The closing brace is missing, so the check turns this temporary down and the good file is
    // the one read.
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
    // Both files are whole here, and the temporary wins as the newer one. It becomes game.save,
    // which leaves no temporary for the second half of the test.
    EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", IsJson), R"({"money": 2})");
    EXPECT_EQ(dir.Read("game.save"), R"({"money": 2})");

    tmp.WriteFile("game.save", "garbage");
    LogCapture log;
    // With no temporary to fall back on there is nothing to return, but the bad text is moved
    // aside under a new name instead of being lost.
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
    // The temporary's name is held to the same folder rule as the file's own, and a refusal leaves
    // the file as it was.
    EXPECT_FALSE(dir.WriteThrough("room.save", "../escape", "x"));
    EXPECT_EQ(dir.Read("room.save"), "new");
}

// Writes behind the frames land in the order they were asked for, and whatever the folder does
// next finds them done; the folder's end waits for those still going.
TEST(DataDir, WritesBehindAreDoneInTurnAndSeenByWhatFollows) {
    test::TempDir tmp;
    // Outside the block, so that the futures can still be asked after the folder object has ended.
    std::vector<std::future<WriteOutcome>> outcomes;
    {
        DataDir dir(tmp.path());
        for (int i = 0; i < 20; ++i)
            outcomes.push_back(
                dir.WriteThroughBehind("room.save", "roomTemp.save", std::to_string(i)));
        // No future has been waited for yet, so the read itself has to let all twenty writes
        // finish. The last one asked for, "19", must be the one that stands.
        EXPECT_EQ(dir.Read("room.save"), "19") << "a read waits for the writes behind";
        EXPECT_FALSE(dir.Exists("roomTemp.save"));
        for (auto& outcome : outcomes) EXPECT_TRUE(outcome.get().written);

        // get() may be called once per future, so the spent ones are dropped before the next
        // batch.
        outcomes.clear();
        for (const char* name : {"a.save", "b.save", "c.save"})
            outcomes.push_back(dir.WriteThroughBehind(name, std::string(name) + ".temp", name));
    }
    for (const char* name : {"a.save", "b.save", "c.save"})
        EXPECT_EQ(ReadFile(tmp.path() / name), name) << "written before the folder's end";
    for (auto& outcome : outcomes) EXPECT_TRUE(outcome.get().written);
}

TEST(DataDir, AWriteBehindThatFailsSaysWhy) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    // Nothing can be renamed over a folder, as nothing can be written on a full disk.
    fs::create_directories(tmp.path() / "room.save" / "blocked");
    WriteOutcome blocked = dir.WriteThroughBehind("room.save", "roomTemp.save", "new").get();
    EXPECT_FALSE(blocked.written);
    // The message names the file the caller asked for, so it can be told apart from other saves.
    EXPECT_NE(blocked.error.find("room.save"), std::string::npos) << blocked.error;
    LogCapture log;
    // A refused path is reported through the future like any failed write, so a caller has one
    // place to look.
    WriteOutcome outside = dir.WriteThroughBehind("../escape", "roomTemp.save", "x").get();
    EXPECT_FALSE(outside.written);
    EXPECT_NE(outside.error.find("outside the data folder"), std::string::npos) << outside.error;
    EXPECT_FALSE(fs::exists(tmp.path().parent_path() / "escape"));
}

TEST(DataDir, AnIncompleteTemporaryCanBeKeptAsideInsteadOfDiscarded) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    tmp.WriteFile("room.save", R"({"a": 1})");
    tmp.WriteFile("roomTemp.save", R"({"a": )");
    LogCapture log;
    // The good file is returned as usual; the torn text survives under the ".incomplete" name
    // rather than being deleted.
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
    // The first object has ended, so these values can come only from the file.
    Preferences again(file);
    EXPECT_EQ(again.GetInt("gameDifficulty"), 2);
    EXPECT_FLOAT_EQ(again.GetFloat("musicVolume"), 0.25f);
    EXPECT_EQ(again.GetString("language"), "Português");
    EXPECT_FALSE(again.HasKey("gone"));
    // The key holds the number 2, and asking for it as text gives the caller's default, not "2".
    EXPECT_EQ(again.GetString("gameDifficulty", "none"), "none")
        << "a value of another type reads as missing";
}

TEST(Preferences, CorruptFileIsKeptAsideAndDefaultsApply) {
    test::TempDir tmp;
    // Three ways to be unusable: text cut short, a whole document that is not an object, and an
    // object whose one value is of a kind preferences do not hold.
    const char* corrupt[] = {"{\"language\": \"Eng", "[1, 2]", "{\"a\": [1]}"};
    for (const char* text : corrupt) {
        tmp.WriteFile("preferences.json", text);
        LogCapture log;
        Preferences prefs(tmp.path() / "preferences.json");
        EXPECT_FALSE(prefs.HasKey("language"));
        EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Warning));
        // Starting from defaults, the preferences must still be able to change and save over the
        // place of the bad file.
        prefs.SetInt("x", 1);
        EXPECT_TRUE(prefs.Save());
    }
    // Each corruption is kept in a copy of its own: a later one never replaces an earlier one.
    EXPECT_EQ(ReadFile(tmp.path() / "preferences.json.unreadable"), corrupt[0]);
    EXPECT_EQ(ReadFile(tmp.path() / "preferences.json.unreadable.1"), corrupt[1]);
    EXPECT_EQ(ReadFile(tmp.path() / "preferences.json.unreadable.2"), corrupt[2]);
}

TEST(Preferences, OneBadValueLosesOnlyItselfAndNumbersReadAcrossKinds) {
    test::TempDir tmp;
    // One value, true, is neither a number nor text and is dropped. 10000000000 is beyond an int's
    // 2147483647 and 1e300 beyond a float's 3.4e38 or so; both are held at the maximum, which
    // makes the two "out of range" warnings.
    tmp.WriteFile("preferences.json", R"({"CurrentLanguage": "Spanish", "isGameMute": true,
        "musicVolume": 1, "sfxVolume": 0.5, "tutorial": 1, "gameDifficulty": 2.0,
        "ScreenShotNumber": 10000000000, "voicesVolume": 1e300})");
    LogCapture log;
    Preferences prefs(tmp.path() / "preferences.json");
    EXPECT_EQ(prefs.GetString("CurrentLanguage"), "Spanish");
    EXPECT_TRUE(prefs.HasKey("tutorial")) << "the tutorial and its gift do not come again";
    EXPECT_FALSE(prefs.HasKey("isGameMute"));
    EXPECT_EQ(log.Count("\"isGameMute\" (true)"), 1) << "the warning names the bad value";
    EXPECT_FLOAT_EQ(prefs.GetFloat("musicVolume"), 1.0f) << "a volume stored as 1 is 1";
    EXPECT_FLOAT_EQ(prefs.GetFloat("sfxVolume"), 0.5f);
    EXPECT_EQ(prefs.GetInt("gameDifficulty"), 2) << "2.0 is a whole number";
    EXPECT_EQ(prefs.GetInt("sfxVolume", -1), -1) << "0.5 is not";
    EXPECT_EQ(prefs.GetInt("ScreenShotNumber"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetFloat("voicesVolume"), std::numeric_limits<float>::max());
    EXPECT_EQ(log.Count("out of range"), 2);
    EXPECT_TRUE(fs::exists(tmp.path() / "preferences.json.unreadable")) << "the original is kept";
}

TEST(Preferences, ABadByteInOneTextLosesOnlyThatText) {
    test::TempDir tmp;
    // The byte FF cannot occur in UTF-8. Reading puts U+FFFD in its place, the bytes EF BF BD, and
    // keeps the letters on both sides. The "y" after the escape is no hex digit, so it does not
    // become part of it.
    const std::string text =
        "{\"CurrentLanguage\": \"Spanish\", \"note\": \"x\xFFy\", \"tutorial\": 1}";
    tmp.WriteFile("preferences.json", text);
    LogCapture log;
    Preferences prefs(tmp.path() / "preferences.json");
    EXPECT_EQ(prefs.GetString("CurrentLanguage"), "Spanish") << "the language is not lost";
    EXPECT_TRUE(prefs.HasKey("tutorial"));
    EXPECT_EQ(prefs.GetString("note"), "x\xEF\xBF\xBDy");
    EXPECT_TRUE(log.Contains("not UTF-8", LogLevel::Warning));
    EXPECT_EQ(ReadFile(tmp.path() / "preferences.json.unreadable"), text) << "the original is kept";
}

TEST(Preferences, AFailingWriteWarnsOncePerStreakAndBacksOff) {
    test::TempDir tmp;
    fs::path file = tmp.path() / "preferences.json";
    Preferences prefs(file);
    // Made after the preferences were opened, so that loading finds no file and only the writes
    // meet the folder.
    fs::create_directory(file);  // nothing can be renamed over a folder: every write fails
    prefs.SetInt("x", 1);
    LogCapture log;
    // The clock is read once, as a base. The frames' times are worked out from it, up to 599.983 s
    // for the last, so ten minutes pass without waiting.
    auto start = std::chrono::steady_clock::now();
    // Ten minutes of frames at 60 a second, as the engine asks at the end of each.
    for (int frame = 0; frame < 60 * 600; ++frame)
        EXPECT_FALSE(prefs.Save(start + std::chrono::milliseconds(frame * 1000 / 60)));
    int warnings = 0;
    // The comparison adds 1 for each warning and 0 for other lines.
    for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1) << "one warning for the whole failing streak";
    EXPECT_TRUE(prefs.dirty()) << "the change is kept for a later write";
    fs::remove(file);
    EXPECT_FALSE(prefs.Save(start + std::chrono::seconds(601)))
        << "still waiting: after a long streak the tries are a minute apart";
    // 100 s after the last frame the minute between tries is surely over, and with the folder gone
    // the write succeeds.
    EXPECT_TRUE(prefs.Save(start + std::chrono::seconds(700)));
    EXPECT_TRUE(log.Contains("written again", LogLevel::Info));
    // A new object reads the file, which shows that the value reached the disk and not just
    // memory.
    EXPECT_EQ(Preferences(file).GetInt("x"), 1);
}

// The frames' writes go on behind them: a failed one is taken at a later frame, warned of and
// tried again after its back-off, and the change is never lost.
TEST(Preferences, AWriteBehindTheFramesThatFailsIsTriedAgain) {
    test::TempDir tmp;
    fs::path file = tmp.path() / "preferences.json";
    Preferences prefs(file);
    fs::create_directory(file);
    prefs.SetInt("x", 1);
    LogCapture log;
    auto start = std::chrono::steady_clock::now();
    prefs.SaveBehind(start);
    EXPECT_TRUE(prefs.writing());
    // Settle lets the write finish; its result is taken by the next SaveBehind.
    prefs.Settle();
    // The same time point as before, so this call can take the failure but is too early to start
    // another try.
    prefs.SaveBehind(start);
    EXPECT_TRUE(log.Contains("written again when it can be", LogLevel::Warning));
    EXPECT_TRUE(prefs.dirty()) << "the change is kept for a later write";
    EXPECT_FALSE(prefs.writing()) << "the next try waits for its back-off";
    fs::remove(file);
    // Two seconds later the back-off is over and a new write starts. The SaveBehind after Settle
    // takes its success, and only then is the change no longer pending.
    prefs.SaveBehind(start + std::chrono::seconds(2));
    prefs.Settle();
    prefs.SaveBehind(start + std::chrono::seconds(2));
    EXPECT_FALSE(prefs.dirty());
    EXPECT_TRUE(log.Contains("written again, after 1 failed tries", LogLevel::Info));
    EXPECT_EQ(Preferences(file).GetInt("x"), 1);
}

TEST(DataDir, AFolderRemovedWhilePlayingIsMadeAgain) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    ASSERT_TRUE(dir.CreateFolder("SaveGame"));
    fs::remove_all(tmp.path() / "SaveGame");
    // The write has to make SaveGame again itself: CreateFolder is not called a second time.
    EXPECT_TRUE(dir.Write("SaveGame/temp.save", "x"));
    EXPECT_EQ(dir.Read("SaveGame/temp.save"), "x");
}

TEST(Log, ALogFileRemovedWithItsFolderIsMadeAgain) {
    test::TempDir tmp;
    fs::path file = tmp.path() / "data" / "kotori-bento.log";
    Log::SetFile(file);
    Log::Info("first line");
    // Puts the first line on disk before the folder is removed, so it goes with the old file and
    // must not turn up in the new one.
    Log::Flush();
    fs::remove_all(tmp.path() / "data");
    Log::Info("after the folder went");
    // An empty path ends logging to the file. No Flush comes before it, so the waiting line has to
    // be written out here.
    Log::SetFile({});
    Log::Info("not in the file");
    EXPECT_EQ(ReadFile(file), "[info] after the folder went\n");
}

// Info lines may wait for the next batch; a warning is on disk as soon as it is written, so that
// a crash right after it still leaves it (and the lines before it) in the file.
TEST(Log, AWarningReachesTheFileAtOnce) {
    test::TempDir tmp;
    fs::path file = tmp.path() / "kotori-bento.log";
    Log::SetFile(file);
    Log::Info("before");
    Log::Warning("something is wrong");
    // Read with the log still open and no Flush, so the warning alone must have pushed out both
    // lines, in order.
    EXPECT_EQ(ReadFile(file), "[info] before\n[warning] something is wrong\n");
    // The log's file is shared by the whole process, so it is let go before this test's folder
    // ends.
    Log::SetFile({});
}

// The data folder deleted while the game runs: the preferences come back within a second or so,
// not only at their next change.
TEST(Preferences, AFileThatGoesWhileTheGameRunsIsWrittenAgain) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "data" / "preferences.json";
    Preferences prefs(file);
    // Five seconds is more than enough for a look, so it is the lack of an earlier write that
    // keeps this quiet.
    prefs.LookForTheFile(5);
    EXPECT_FALSE(prefs.dirty()) << "nothing was ever written: nothing has gone";
    prefs.SetString("CurrentLanguage", "Italian");
    ASSERT_TRUE(prefs.SaveNow());
    fs::remove_all(tmp.path() / "data");
    LogCapture log;
    prefs.LookForTheFile(0.5f);
    EXPECT_FALSE(prefs.dirty()) << "it looks once a second";
    // The two halves add up to the one second between looks, and this one finds the file missing.
    // It marks the preferences as changed, so that a save writes them all again.
    prefs.LookForTheFile(0.5f);
    ASSERT_TRUE(prefs.dirty());
    EXPECT_TRUE(log.Contains("has gone while the game runs", LogLevel::Warning));
    ASSERT_TRUE(prefs.SaveNow());
    EXPECT_EQ(Preferences(file).GetString("CurrentLanguage"), "Italian");
}

TEST(DataDir, OversizedFilesAreRefusedWithTheirSize) {
    test::TempDir tmp;
    fs::path big = tmp.path() / "savegame.save";
    { std::ofstream(big) << "{}"; }
    fs::resize_file(big, kMaxFileBytes + 1);  // sparse: no time or disk spent
    LogCapture log;
    EXPECT_EQ(ReadFile(big), std::nullopt);
    EXPECT_TRUE(log.Contains(std::to_string(kMaxFileBytes + 1) + " bytes", LogLevel::Warning));
    // Cut back to its first two bytes, the file is the "{}" written at the start and can be read
    // again: the refusal was about size alone.
    fs::resize_file(big, 2);
    EXPECT_EQ(ReadFile(big), "{}");
}

TEST(Files, ReadingGivesTheWholeTextOfFilesAndNothingOfFolders) {
    test::TempDir tmp;
    const std::string large(200'000, 'x');  // more than one read's worth of a small buffer
    { std::ofstream(tmp.path() / "large.json") << large; }
    { std::ofstream(tmp.path() / "empty.json"); }
    fs::create_directory(tmp.path() / "folder.json");
    EXPECT_EQ(ReadFile(tmp.path() / "large.json"), large);
    // An empty file gives an empty text, which is not the same as the nullopt of a folder or a
    // missing file.
    EXPECT_EQ(ReadFile(tmp.path() / "empty.json"), "");
    EXPECT_EQ(ReadFile(tmp.path() / "folder.json"), std::nullopt);
    EXPECT_EQ(ReadFile(tmp.path() / "missing.json"), std::nullopt);
}

TEST(Files, ListingGivesRegularFilesInPathOrderWithoutEnteringLinkedFolders) {
    test::TempDir tmp;
    const fs::path& root = tmp.path();
    for (const char* folder : {"a", "a/b", "c"}) fs::create_directories(root / folder);
    for (const char* file : {"z.png", "a-b.png", "a/x.png", "a/b/y.png", "c/o.png"})
        std::ofstream(root / file) << "x";
    // Three kinds of link: to a file, which is listed; to a folder, which is not entered, or o.png
    // would appear twice; and to nothing, which is left out.
    fs::create_symlink(root / "z.png", root / "a/linked.png");
    fs::create_symlink(root / "c", root / "a/linkedFolder");
    fs::create_symlink(root / "gone.png", root / "a/broken.png");
    // A folder comes before a name that only starts like it ("a/..." before "a-b.png").
    EXPECT_EQ(ListFiles(root, true),
              (std::vector<std::string>{"a/b/y.png", "a/linked.png", "a/x.png", "a-b.png",
                                        "c/o.png", "z.png"}));
    // Without recursion "b" is neither entered nor listed, and the names are relative to the
    // folder asked for.
    EXPECT_EQ(ListFiles(root / "a", false), (std::vector<std::string>{"linked.png", "x.png"}));
    EXPECT_EQ(ListFiles(root / "missing", true), std::vector<std::string>{});
}

// The file-size limit of the process, as a full disk: writes beyond it fail with EFBIG.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the code under test can handle.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Just the soft limit is lowered. The hard one stays as it was, so the process may raise
        // the soft limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        rlimit now{};
        // Read back instead of trusting setrlimit's result, since a system may accept the call and
        // not apply it.
        holds_ = getrlimit(RLIMIT_FSIZE, &now) == 0 && now.rlim_cur == bytes;
    }
    ~FullDisk() {
        // The limit goes first: with the signal restored before it, a write in between could end
        // the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the signal a second time, perhaps in the middle of
    // another scope.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // False where the system keeps no such limit (WebAssembly under Node accepts and ignores it).
    bool holds() const { return holds_; }

private:
    rlimit saved_{};
    bool holds_ = false;
    void (*previous_)(int) = nullptr;
};

TEST(DataDir, AFullDiskNeverCostsTheNewerProgress) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    std::string older = R"({"money": 1})";
    std::string newer = R"({"money": 551, "level": 3})";
    tmp.WriteFile("game.save", older);
    tmp.WriteFile("temp.save", newer);
    // Outside the block, so that the checks run after the limit has been lifted.
    std::optional<std::string> read;
    {
        // The promotion is a rename: it needs no room on the disk.
        FullDisk full(older.size());
        if (!full.holds()) GTEST_SKIP() << "no file-size limit for a process on this system";
        // The limit is 12 bytes, the length of the older text, and the newer has 26: a promotion
        // that copied the text would fail here.
        read = dir.ReadRecovering("game.save", "temp.save", IsJson);
    }
    EXPECT_EQ(read, newer) << "the newer progress is loaded";
    EXPECT_EQ(dir.Read("game.save"), newer) << "and is the save file now";
    EXPECT_FALSE(dir.Exists("temp.save"));

    // A write the disk cannot take leaves a temporary file that holds newer progress whole.
    tmp.WriteFile("temp.save", newer);
    std::string error;
    {
        FullDisk full(newer.size());
        // Four spaces make this 30 bytes against a limit of 26. The write must fail before
        // temp.save is touched, as that file may be the only whole copy of newer progress.
        EXPECT_FALSE(dir.WriteThrough("game.save", "temp.save", newer + "    ", &error));
    }
    EXPECT_NE(error.find("game.save"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("temp.save"), newer) << "never cut short";
    EXPECT_FALSE(dir.Exists("temp.save.writing"));
    // The same call with the limit lifted succeeds, so the failure left nothing behind that blocks
    // a later save.
    EXPECT_TRUE(dir.WriteThrough("game.save", "temp.save", newer + "    "));
    EXPECT_FALSE(dir.Exists("temp.save"));
}

TEST(DataDir, ANewerTemporaryIsUsedAndKeptWhenItCannotTakeThePlaceOfTheFile) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    std::string newer = R"({"money": 551})";
    // A folder with something in it stands where the save should go, so the temporary cannot be
    // renamed into place. Its text is still returned.
    fs::create_directories(tmp.path() / "game.save" / "in the way");
    tmp.WriteFile("temp.save", newer);
    LogCapture log;
    EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", IsJson), newer);
    EXPECT_EQ(dir.Read("temp.save"), newer) << "kept for the next load";
    EXPECT_TRUE(log.Contains("both are kept", LogLevel::Warning));
}

// A save folder that links elsewhere (another disk, a synced folder) stays linked: every way of
// writing goes to the link's target.
TEST(DataDir, LinkedFilesAreWrittenThroughTheLink) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    fs::create_directories(tmp.path() / "elsewhere");
    tmp.WriteFile("elsewhere/real.save", "old");
    fs::create_symlink(tmp.path() / "elsewhere" / "real.save", tmp.path() / "game.save");
    struct Case {
        const char* how;
        std::function<void()> write;
    };
    // The cases run in this order on the same link, each with its own number, so the last check of
    // the test expects the 3 of the promotion.
    const Case cases[] = {
        {"Write", [&] { EXPECT_TRUE(dir.Write("game.save", "{\"n\": 1}")); }},
        {"WriteThrough",
         [&] { EXPECT_TRUE(dir.WriteThrough("game.save", "temp.save", "{\"n\": 2}")); }},
        {"a promotion",
         [&] {
             tmp.WriteFile("temp.save", "{\"n\": 3}");
             EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", IsJson), "{\"n\": 3}");
         }},
    };
    for (const Case& c : cases) {
        c.write();
        // A rename onto the link's own name would replace the link with a plain file, and the
        // target would keep its old text.
        EXPECT_TRUE(fs::is_symlink(tmp.path() / "game.save")) << c.how;
        EXPECT_EQ(dir.Read("elsewhere/real.save"), dir.Read("game.save")) << c.how;
        EXPECT_FALSE(dir.Exists("temp.save")) << c.how;
        // Looked for beside the target, where a write that follows the link could leave its
        // temporary.
        EXPECT_FALSE(dir.Exists("elsewhere/real.save.writing")) << c.how;
    }
    EXPECT_EQ(dir.Read("game.save"), "{\"n\": 3}");
}

TEST(DataDir, NothingIsWrittenThatTheReaderWouldRefuse) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    tmp.WriteFile("big.json", "{}");
    std::string error;
    EXPECT_FALSE(dir.Write("big.json", std::string(kMaxFileBytes + 1, ' '), &error));
    EXPECT_NE(error.find("could not be read back"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("big.json"), "{}") << "the file as it was";
    // Exactly the maximum is accepted, so the limit is inclusive, as it is in the reader's refusal
    // of one byte more.
    EXPECT_TRUE(dir.Write("big.json", std::string(kMaxFileBytes, ' ')));
    Json large = Json::array();
    // A hundred small arrays take about 500 bytes in compact form, but far more than 1000
    // indented, with lines of their own for each number. The limits of 100000 and 1000 below fall
    // on either side.
    for (int i = 0; i < 100; ++i) large.push_back(Json::array({i}));
    EXPECT_EQ(JsonFileText(large, 2, 100000).front(), '[');
    EXPECT_NE(JsonFileText(large, 2, 100000).find('\n'), std::string::npos) << "indented";
    EXPECT_EQ(JsonFileText(large, 2, 1000), JsonText(large))
        << "compact when indenting is too much";
}

TEST(DataDir, EveryUnreadableFileIsKeptAsideAndEachCheckedOnce) {
    test::TempDir tmp;
    DataDir dir(tmp.path());
    int checks = 0;
    // The comma operator counts the call and then gives the result of the check.
    auto counted = [&](const std::string& t) { return ++checks, IsJson(t); };
    for (const char* garbage : {"garbage one", "garbage two"}) {
        tmp.WriteFile("game.save", garbage);
        // The bad file is moved away each time, so the second round starts with no game.save and
        // needs a second name for its copy.
        EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", counted), std::nullopt);
    }
    EXPECT_EQ(dir.Read("game.save.unreadable"), "garbage one") << "the first copy stays";
    EXPECT_EQ(dir.Read("game.save.unreadable.1"), "garbage two");

    struct Case {
        const char* save;
        const char* temp;
    };
    // A null pointer means that the file is absent: the save alone, both files, then the temporary
    // alone. With both, a whole temporary settles the matter and the save need not be parsed.
    for (const Case& c : {Case{"{}", nullptr}, Case{"{}", "{}"}, Case{nullptr, "{}"}}) {
        // Clears what the round before left, which matters for the last case. Removing a file that
        // is not there is no error.
        fs::remove(tmp.path() / "game.save");
        if (c.save) tmp.WriteFile("game.save", c.save);
        if (c.temp) tmp.WriteFile("temp.save", c.temp);
        checks = 0;
        EXPECT_EQ(dir.ReadRecovering("game.save", "temp.save", counted), "{}");
        EXPECT_EQ(checks, 1) << "one parse per load";
    }
}

}  // namespace
}  // namespace kb
