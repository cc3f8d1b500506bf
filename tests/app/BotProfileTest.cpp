/*
 * Checks how a bot's play style is looked up by name, read from a JSON file and turned into random
 * draws, and how the command line picks styles. Named and Load both yield an optional BotProfile,
 * and Load also fills an error text when it refuses a file. A BotDice then combines a profile with
 * a seeded Random, so the tests can repeat a run of draws exactly. The option tests go through a
 * local Parse helper and look at the resulting Options or at part of the error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/BotProfile.h"
#include "app/Options.h"
#include "support/TestWorld.h"

namespace kb::app {
namespace {

TEST(BotProfile, TheShippedProfilesGoFromSlowAndUnsureToQuickAndSure) {
    for (const std::string& name : BotProfile::Names()) EXPECT_TRUE(BotProfile::Named(name));
    EXPECT_FALSE(BotProfile::Named("speedrunner"));
    auto novice = *BotProfile::Named("novice"), casual = *BotProfile::Named("casual"),
         expert = *BotProfile::Named("expert");
    EXPECT_GT(novice.reactionSeconds, casual.reactionSeconds);
    EXPECT_GT(casual.reactionSeconds, expert.reactionSeconds);
    EXPECT_GT(novice.wrongTapChance, expert.wrongTapChance);
    EXPECT_TRUE(novice.spends && casual.spends && expert.spends);
    EXPECT_FALSE(BotProfile::Named("perfect")->spends) << "the tests' player never spends";
}

TEST(BotProfile, AFileChangesWhatItNamesAndKeepsCasualForTheRest) {
    test::TempDir dir;
    // Two fields here have the wrong type or shape and "whatever" is no known field, yet the load
    // must succeed: such entries are passed over one by one and don't spoil the valid ones beside
    // them.
    dir.WriteFile("quick.json",
                  R"({"reactionSeconds": 0.2, "buysScenery": false, "difficulty": [0, 0, 1],)"
                  R"( "keepCoins": "lots", "slowSeconds": [1], "whatever": 3})");
    std::string error;
    auto p = BotProfile::Load((dir.path() / "quick.json").string(), error);
    ASSERT_TRUE(p) << error;
    auto casual = *BotProfile::Named("casual");
    // The name comes from the file name without its extension, as the JSON holds none.
    EXPECT_EQ(p->name, "quick");
    EXPECT_DOUBLE_EQ(p->reactionSeconds, 0.2);
    EXPECT_FALSE(p->buysScenery);
    EXPECT_EQ(p->difficulty, (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(p->keepCoins, casual.keepCoins) << "a field of the wrong type keeps casual's";
    EXPECT_EQ(p->slowSeconds, casual.slowSeconds);
    EXPECT_EQ(p->wrongTapChance, casual.wrongTapChance);
}

TEST(BotProfile, AMissingOrBrokenFileIsRefusedWithAReason) {
    test::TempDir dir;
    // Valid JSON, but a list where an object is needed; cut.json is not valid JSON at all, and
    // missing.json is never written.
    dir.WriteFile("list.json", "[1, 2]");
    dir.WriteFile("cut.json", R"({"reactionSeconds": )");
    for (const char* file : {"missing.json", "list.json", "cut.json"}) {
        std::string error;
        EXPECT_FALSE(BotProfile::Load((dir.path() / file).string(), error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

// Returns 150 numbers in groups of three: thinking time, the wrong-tap chance as 0 or 1, then the
// difficulty. The test below steps through them by threes, so a draw added or moved here must be
// matched there.
std::vector<double> Draws(const BotProfile& profile, std::uint64_t seed) {
    BotDice dice(profile, Random(seed));
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(dice.ThinkingTime());
        draws.push_back(dice.Chance(profile.wrongTapChance));
        draws.push_back(dice.Difficulty());
    }
    return draws;
}

TEST(BotDice, OneProfileAndSeedDrawTheSameAndTheLeastThinkingTimeHolds) {
    auto novice = *BotProfile::Named("novice");
    EXPECT_EQ(Draws(novice, 7), Draws(novice, 7));
    EXPECT_NE(Draws(novice, 7), Draws(novice, 8));
    auto draws = Draws(novice, 7);
    bool slow = false;
    for (std::size_t i = 0; i < draws.size(); i += 3) {
        EXPECT_GE(draws[i], novice.reactionLeast);
        // An ordinary draw rarely lies three spreads above the mean, so passing that mark shows
        // the occasional late tap. The seed is fixed, so the outcome doesn't vary from run to run.
        slow = slow || draws[i] > novice.reactionSeconds + 3 * novice.reactionSpread;
        EXPECT_NE(draws[i + 2], 2) << "a novice never plays hard";
    }
    EXPECT_TRUE(slow) << "now and then a tap comes late";
}

TEST(BotDice, ThePerfectPlayerTapsInTheQuickRhythmAndAlwaysOnNormal) {
    // A default-built profile is the perfect player: its thinking time has no spread, about 0.133
    // seconds on each draw.
    BotProfile perfect;
    BotDice dice(perfect, Random(1));
    for (int i = 0; i < 20; ++i) {
        EXPECT_DOUBLE_EQ(dice.ThinkingTime(), 8.0 / 60);
        EXPECT_FALSE(dice.Chance(perfect.wrongTapChance));
        EXPECT_EQ(dice.Difficulty(), 1);
    }
}

// Puts a program name first, as in argv, and a content folder last, so the result doesn't depend
// on where the test program finds the game's content.
std::optional<Options> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "kotori-bento");
    args.insert(args.end(), {"--assets", "."});
    return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
}

TEST(BotProfileOption, TakesAListOrRepeatsAndOnlyWithTheBot) {
    std::string error;
    // Commas and repeated options add to one list in the order given. The test makes no mine.json,
    // so a name is taken here without opening its file.
    auto o = Parse({"--headless", "--bot", "--runs", "3", "--profile", "novice,casual", "--profile",
                    "mine.json"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->profiles, (std::vector<std::string>{"novice", "casual", "mine.json"}));
    EXPECT_EQ(o->fps, 30) << "a report plays at 30 frames a second";
    o = Parse({"--headless", "--bot", "--runs", "3", "--fps", "60"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->fps, 60) << "unless told otherwise";
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // Two profiles without --runs are refused, and so is an empty name, whether it follows a
    // trailing comma or is the whole value.
    const Case refused[] = {
        {{"--headless", "--script", "-", "--profile", "novice"}, "only with --bot"},
        {{"--headless", "--bot", "--profile", "novice,expert"}, "need --runs"},
        {{"--headless", "--bot", "--profile", "novice,"}, "needs profile names"},
        {{"--headless", "--bot", "--profile", ""}, "needs profile names"},
    };
    for (const Case& c : refused) {
        error.clear();
        EXPECT_FALSE(Parse(c.args, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kb::app
