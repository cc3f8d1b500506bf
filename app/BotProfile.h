#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace kb::app {

// How one kind of player plays: how quickly and how surely they tap, and how they spend. The bot
// draws every choice a profile leaves open from its own seeded generator.
struct BotProfile {
    std::string name = "perfect";

    // Thinking time from one tap to the next, in game seconds: roughly normal around the mean with
    // the given spread (standard deviation), never below the least.
    double reactionSeconds = 8.0 / 60;
    double reactionSpread = 0;
    double reactionLeast = 8.0 / 60;
    // Now and then a player looks away: this chance per tap of a pause of slowSeconds more (from
    // the first to the second figure).
    double slowTapChance = 0;
    std::array<double, 2> slowSeconds = {0, 0};
    // While there is nothing to tap a player looks again after this long (0: every frame).
    double glanceSeconds = 0;
    // The chance that a tap meant for an item button lands on a wrong item of the same page.
    double wrongTapChance = 0;

    // Chances of playing a day on easy, normal and hard (they need not add up to 1).
    std::array<double, 3> difficulty = {0, 1, 0};

    // Spending between days, once the day's money is in.
    bool spends = false;
    double shoppingChance = 1;    // the chance of looking through the shop before a day
    bool foodFirst = true;        // food before decoration (false: the cheapest thing first)
    bool favouritesFirst = true;  // the food that brings an administrator before other food
    bool switchesMenus = true;    // to a new cuisine as soon as the level opens it
    bool putsAdministratorsOnDuty = true;  // the newest administrator goes on duty
    bool buysScenery = true;
    bool buysRoomObjects = true;
    bool fillsRelaxedBentos = true;  // a bento of the food at hand into an empty relaxed slot
    int keepCoins = 0;               // decoration only with more than this left in the wallet
    double videoChance = 0;          // the chance of watching an offered or ad-locked video
    double coinsVideoChance = 0;     // the chance per day of watching a video for coins

    // The profiles the game ships: perfect (the quick, exact player that never spends, for tests
    // and benchmarks), novice, casual and expert.
    static std::optional<BotProfile> Named(const std::string& name);
    // A profile by name or from a JSON file of the same fields (missing ones as casual's). A bad
    // file or field is logged and gives nothing, or the field's casual value.
    static std::optional<BotProfile> Load(const std::string& nameOrFile, std::string& error);
    static std::vector<std::string> Names();
};

// The draws a profile makes, from a generator of its own so that they never shift the game's.
class BotDice {
public:
    BotDice(const BotProfile& profile, Random random) : profile_(profile), random_(random) {}

    // Seconds until the next tap.
    double ThinkingTime();
    bool Chance(double chance);
    int Below(int count) { return random_.Next(0, count); }
    // 0 easy, 1 normal, 2 hard, by the profile's chances.
    int Difficulty();

private:
    const BotProfile& profile_;
    Random random_;
};

}  // namespace kb::app
