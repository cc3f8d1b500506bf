/*
 * Checks how the command line becomes an Options value, starting with where the game's content is
 * found. ContentFolders lists candidate folders for a program path, FindContent picks the first
 * usable one, and ParseOptions falls back on that search when --assets is absent. The window tests
 * cover sizes and fullscreen, and the last test reads the help text and tries its options on the
 * parser. Tests that depend on the program's own location skip themselves where it can't be known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "app/Options.h"
#include "support/TestWorld.h"

namespace kb::app {
namespace {

namespace fs = std::filesystem;

// For command lines that should be accepted: a refusal fails the test with the parser's error, but
// the empty optional is still returned, so callers assert on it before reading a field.
std::optional<Options> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kotori-bento");
    std::string error;
    auto options =
        ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
    EXPECT_TRUE(options) << error;
    return options;
}

TEST(ContentLookup, TakesTheFirstFolderThatHoldsTheScenes) {
    test::TempDir dir;
    const fs::path& d = dir.path();
    dir.WriteFile("noscenes/records/a.json", "{}");
    dir.WriteFile("noloader/scenes/game.json", "{}");
    // A folder that is itself named loader.json: the lookup must want a regular file, not just an
    // existing path.
    fs::create_directories(d / "loaderfolder/scenes/loader.json");
    dir.WriteFile("first/scenes/loader.json", "{}");
    dir.WriteFile("second/scenes/loader.json", "{}");
    fs::create_directories(d / "empty");
    const std::vector<fs::path> none = {d / "missing", d / "empty", d / "noscenes", d / "noloader",
                                        d / "loaderfolder"};
    EXPECT_EQ(FindContent(none), std::nullopt);
    // The bad folders stay in front, so the search has to pass over them, and "first" wins over
    // the equally good "second" by order alone.
    std::vector<fs::path> some = none;
    some.insert(some.end(), {d / "first", d / "second"});
    EXPECT_EQ(FindContent(some), d / "first");
}

TEST(ContentLookup, AnInstalledGameLooksBesideItselfAndNeverInTheSourceTree) {
    test::TempDir prefix;
    // Nothing is created at this path; the candidate folders are worked out from the path itself.
    fs::path game = prefix.path() / "bin" / "kotori-bento";
    auto folders = ContentFolders(game);
    ASSERT_FALSE(folders.empty());
    // The added slash keeps a sibling from passing: /tmp/ab is a prefix of /tmp/abc, but /tmp/ab/
    // is not.
    EXPECT_TRUE(folders.front().string().starts_with(prefix.path().string() + "/"))
        << folders.front() << " is not under " << prefix.path();
    EXPECT_EQ(std::count(folders.begin(), folders.end(), fs::path(KB_SOURCE_ASSETS)), 0);

    // WriteFile takes a path relative to the temporary folder, so the absolute candidate is made
    // relative first.
    prefix.WriteFile(
        fs::relative(folders.front() / "scenes" / "loader.json", prefix.path()).string(), "{}");
    EXPECT_EQ(FindContent(folders), folders.front());
}

TEST(ContentLookup, ABuildTreeRunUsesTheSourceTreeAndTheCommandLineWins) {
    if (!test::KnowsItsOwnFile()) GTEST_SKIP() << test::kNoOwnFile;
    auto fromBuild = Parse({"--headless", "--bot"});
    ASSERT_TRUE(fromBuild);
    EXPECT_EQ(fromBuild->assets, fs::path(KB_SOURCE_ASSETS));
    auto chosen = Parse({"--headless", "--bot", "--assets", "/somewhere/else"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->assets, fs::path("/somewhere/else"));
}

TEST(WindowOptions, FullscreenOrASizeOrAsLeft) {
    if (!test::KnowsItsOwnFile()) GTEST_SKIP() << test::kNoOwnFile;
    auto left = Parse({});
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->fullscreen);
    EXPECT_FALSE(left->window);

    auto full = Parse({"--fullscreen"});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->fullscreen, true);

    auto sized = Parse({"--window", "600x900"});
    ASSERT_TRUE(sized && sized->window);
    // Asking for a size also settles that the window is not fullscreen.
    EXPECT_EQ(sized->fullscreen, false);
    EXPECT_EQ(sized->window->width, 600);
    EXPECT_EQ(sized->window->height, 900);
}

TEST(WindowOptions, RefusesWhatNoWindowCanBe) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // A malformed size gets the format message, and a well-formed one outside the limits gets the
    // range message: 99 is one below the least, 16385 one above the most. A minus sign counts as
    // malformed, not as too small.
    for (const auto& c : std::vector<Case>{
             {{"--window"}, "--window needs a value"},
             {{"--window", "600"}, "--window needs a size WIDTHxHEIGHT"},
             {{"--window", "600x"}, "--window needs a size"},
             {{"--window", "x900"}, "--window needs a size"},
             {{"--window", "600x900x2"}, "--window needs a size"},
             {{"--window", "99x900"}, "each from 100 to 16384"},
             {{"--window", "600x16385"}, "each from 100 to 16384"},
             {{"--window", "-600x900"}, "--window needs a size"},
             {{"--fullscreen", "--window", "600x900"}, "exclude each other"},
             {{"--headless", "--bot", "--fullscreen"}, "do not run with --headless"},
             {{"--headless", "--bot", "--window", "600x900"}, "do not run with --headless"},
         }) {
        // The Parse helper can't serve here, since it fails the test when a command line is
        // refused.
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "kotori-bento");
        std::string error;
        EXPECT_FALSE(
            ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error))
            << c.args.back();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Each option --help lists is one the command line takes, and each with a value asks for it.
TEST(Help, ListsTheOptionsTheCommandLineTakes) {
    std::istringstream help(UsageText());
    int listed = 0;
    for (std::string line; std::getline(help, line);) {
        if (!line.starts_with("  --")) continue;
        std::istringstream words(line);
        std::string name;
        std::string value;
        words >> name >> value;
        ++listed;
        // The option stands alone, so parsing may well fail for other reasons; what matters first
        // is that the name is known.
        std::vector<const char*> args = {"kotori-bento", name.c_str()};
        std::string error;
        ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << error;
        // The second word tells whether an option takes a value. A placeholder such as
        // WIDTHxHEIGHT starts with a capital, while a lowercase word begins the description, and a
        // dash or nothing means no value either.
        if (value.starts_with("-") || value.empty() ||
            std::islower(static_cast<unsigned char>(value[0])))
            continue;
        EXPECT_EQ(error, name + " needs a value") << line;
    }
    // Guards against a change in the help's layout that would let the loop match no lines and pass
    // without checking anything.
    EXPECT_GT(listed, 10) << UsageText();
}

}  // namespace
}  // namespace kb::app
