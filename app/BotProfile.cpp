/*
 * Supplies the figures a bot plays by and turns them into single decisions. A profile is either
 * one of the built-in sets or a JSON file laid member by member over the casual set, so a bad
 * member costs a warning while an unreadable file fails the load. The dice half reads the profile
 * and draws from one random generator. How many draws a decision takes depends on the profile, so
 * changing one figure can shift all later decisions under the same seed.
 */
#include "app/BotProfile.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace kb::app {

namespace {

// Members not set here, such as keepCoins, stay at the BotProfile defaults. The floor matters with
// this wide spread: the quickest draw is 0.9 - 3 * 0.3 = 0 seconds, which reactionLeast lifts to
// 0.35.
BotProfile Novice() {
    BotProfile p;
    p.name = "novice";
    p.reactionSeconds = 0.9;
    p.reactionSpread = 0.3;
    p.reactionLeast = 0.35;
    p.slowTapChance = 0.08;
    p.slowSeconds = {1, 3};
    p.glanceSeconds = 0.25;
    p.wrongTapChance = 0.08;
    // Weights for difficulties 0, 1 and 2, drawn in proportion to their sum; a zero gives that
    // difficulty no share.
    p.difficulty = {0.6, 0.4, 0};
    p.spends = true;
    p.shoppingChance = 0.6;
    p.foodFirst = false;
    p.favouritesFirst = false;
    p.videoChance = 0.2;
    p.coinsVideoChance = 0.1;
    return p;
}

// Also the base of every profile read from a file, so a change here alters files that leave the
// member out.
BotProfile Casual() {
    BotProfile p;
    p.name = "casual";
    p.reactionSeconds = 0.6;
    p.reactionSpread = 0.18;
    p.reactionLeast = 0.25;
    p.slowTapChance = 0.04;
    p.slowSeconds = {0.5, 2};
    p.glanceSeconds = 0.2;
    p.wrongTapChance = 0.04;
    p.difficulty = {0.2, 0.6, 0.2};
    p.spends = true;
    p.shoppingChance = 0.85;
    p.keepCoins = 100;
    p.videoChance = 0.5;
    p.coinsVideoChance = 0.3;
    return p;
}

BotProfile Expert() {
    BotProfile p;
    p.name = "expert";
    p.reactionSeconds = 0.35;
    p.reactionSpread = 0.08;
    p.reactionLeast = 0.18;
    p.slowTapChance = 0.01;
    p.slowSeconds = {0.3, 1};
    p.glanceSeconds = 0.1;
    p.wrongTapChance = 0.01;
    p.difficulty = {0, 0.3, 0.7};
    p.spends = true;
    p.keepCoins = 300;
    p.videoChance = 0.8;
    p.coinsVideoChance = 0.6;
    return p;
}

// Reads one member into `out` when it is there and of the right kind; warns otherwise.
class FieldReader {
public:
    FieldReader(const Json& object, const std::string& file) : object_(object), file_(file) {}

    // A missing member is passed over silently and an unfit one with a warning; either way `out`
    // keeps the value it came with, which is the one the warning prints.
    template <class T>
    void Read(const char* name, T& out) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        if (!Fits(*it, out)) {
            Log::Warning("Bot profile " + file_ + ": \"" + name + "\" is not " + Kind(out) +
                         "; using " + Json(out).dump());
            return;
        }
        out = it->get<T>();
    }

private:
    // The second parameter only selects the overload by the field's type; its value is ignored.
    static bool Fits(const Json& j, bool) { return j.is_boolean(); }
    // A number written as 3.0 is refused here, while a negative whole number passes.
    static bool Fits(const Json& j, int) { return j.is_number_integer(); }
    // Whole numbers pass too, and there is no upper limit: a chance of 1.5 simply acts as certain
    // in Chance().
    static bool Fits(const Json& j, double) { return j.is_number() && j.get<double>() >= 0; }
    static bool Fits(const Json& j, const std::string&) { return j.is_string(); }
    // All or nothing: a wrong length or one negative entry rejects the whole list.
    template <std::size_t N>
    static bool Fits(const Json& j, const std::array<double, N>&) {
        return j.is_array() && j.size() == N && std::all_of(j.begin(), j.end(), [](const Json& v) {
                   return v.is_number() && v.get<double>() >= 0;
               });
    }
    static const char* Kind(bool) { return "true or false"; }
    static const char* Kind(int) { return "a whole number"; }
    static const char* Kind(double) { return "a number from 0"; }
    static const char* Kind(const std::string&) { return "a text"; }
    template <std::size_t N>
    static std::string Kind(const std::array<double, N>&) {
        return "a list of " + std::to_string(N) + " numbers from 0";
    }

    // Both are references, so the reader must not outlive the parsed JSON or the file name.
    const Json& object_;
    const std::string& file_;
};

// Keep in step with the Read calls in Load: a name missing here is reported as skipped even though
// it is read, and a name without a Read call is ignored without a warning.
constexpr const char* kFields[] = {"name",
                                   "reactionSeconds",
                                   "reactionSpread",
                                   "reactionLeast",
                                   "slowTapChance",
                                   "slowSeconds",
                                   "glanceSeconds",
                                   "wrongTapChance",
                                   "difficulty",
                                   "spends",
                                   "shoppingChance",
                                   "foodFirst",
                                   "favouritesFirst",
                                   "switchesMenus",
                                   "putsAdministratorsOnDuty",
                                   "buysScenery",
                                   "buysRoomObjects",
                                   "fillsRelaxedBentos",
                                   "keepCoins",
                                   "videoChance",
                                   "coinsVideoChance"};

}  // namespace

// Listed in Load's error message, so it has to match the names that Named accepts.
std::vector<std::string> BotProfile::Names() {
    return {"perfect", "novice", "casual", "expert"};
}

std::optional<BotProfile> BotProfile::Named(const std::string& name) {
    if (name == "perfect") return BotProfile{};
    if (name == "novice") return Novice();
    if (name == "casual") return Casual();
    if (name == "expert") return Expert();
    return std::nullopt;
}

// Built-in names win over files: a file called "casual" in the working directory needs a path such
// as "./casual". `error` is written only when nothing is returned.
std::optional<BotProfile> BotProfile::Load(const std::string& nameOrFile, std::string& error) {
    if (auto named = Named(nameOrFile)) return named;
    auto text = ReadFile(nameOrFile);
    if (!text) {
        std::string names;
        for (const std::string& name : Names()) names += (names.empty() ? "" : ", ") + name;
        error =
            "no bot profile named \"" + nameOrFile + "\" (" + names + ") and no such file to read";
        return std::nullopt;
    }
    // Stays empty when the text parses but is, say, a list; the message then ends without a
    // reason.
    std::string why;
    auto json = ParseJson(*text, &why);
    if (!json || !json->is_object()) {
        error = "the bot profile " + nameOrFile + " is not a JSON object" +
                (why.empty() ? "" : ": " + why);
        return std::nullopt;
    }
    BotProfile p = Casual();
    // "bots/slow.json" gives "slow", unless the file has a "name" of its own.
    p.name = std::filesystem::path(nameOrFile).stem().string();
    for (const auto& [key, value] : json->items())
        if (std::find(std::begin(kFields), std::end(kFields), key) == std::end(kFields))
            Log::Warning("Bot profile " + nameOrFile + ": unknown field \"" + key + "\" skipped");
    FieldReader r(*json, nameOrFile);
    r.Read("name", p.name);
    r.Read("reactionSeconds", p.reactionSeconds);
    r.Read("reactionSpread", p.reactionSpread);
    r.Read("reactionLeast", p.reactionLeast);
    r.Read("slowTapChance", p.slowTapChance);
    r.Read("slowSeconds", p.slowSeconds);
    r.Read("glanceSeconds", p.glanceSeconds);
    r.Read("wrongTapChance", p.wrongTapChance);
    r.Read("difficulty", p.difficulty);
    r.Read("spends", p.spends);
    r.Read("shoppingChance", p.shoppingChance);
    r.Read("foodFirst", p.foodFirst);
    r.Read("favouritesFirst", p.favouritesFirst);
    r.Read("switchesMenus", p.switchesMenus);
    r.Read("putsAdministratorsOnDuty", p.putsAdministratorsOnDuty);
    r.Read("buysScenery", p.buysScenery);
    r.Read("buysRoomObjects", p.buysRoomObjects);
    r.Read("fillsRelaxedBentos", p.fillsRelaxedBentos);
    r.Read("keepCoins", p.keepCoins);
    r.Read("videoChance", p.videoChance);
    r.Read("coinsVideoChance", p.coinsVideoChance);
    return p;
}

// For the casual profile the bell term spans 0.6 ± 0.54 seconds, so 0.06 is raised to 0.25 and the
// longest ordinary pause is 1.14.
double BotDice::ThinkingTime() {
    double seconds = profile_.reactionSeconds;
    // A sum of three uniform draws on [-1, 1] has a standard deviation of 1 and a bell shape,
    // without a library distribution whose figures differ between standard libraries.
    if (profile_.reactionSpread > 0) {
        double bell = 0;
        for (int i = 0; i < 3; ++i) bell += random_.Range(-1, 1);
        seconds += profile_.reactionSpread * bell;
    }
    // The floor comes before the slow tap, so a slow pause is added in full on top of it.
    seconds = std::max(seconds, profile_.reactionLeast);
    if (Chance(profile_.slowTapChance))
        seconds += random_.Range(static_cast<float>(profile_.slowSeconds[0]),
                                 static_cast<float>(profile_.slowSeconds[1]));
    return seconds;
}

// Certain outcomes return without using up a random number.
bool BotDice::Chance(double chance) {
    if (chance <= 0) return false;
    if (chance >= 1) return true;
    return random_.Range(0, 1) < chance;
}

// Without any positive weight the middle difficulty is taken.
int BotDice::Difficulty() {
    double total = profile_.difficulty[0] + profile_.difficulty[1] + profile_.difficulty[2];
    if (total <= 0) return 1;
    // The exact comparison works because adding zeros leaves the one remaining weight unchanged.
    for (int d = 0; d < 3; ++d)
        if (profile_.difficulty[d] == total) return d;  // one choice: nothing to draw
    double draw = random_.Range(0, static_cast<float>(total));
    // Walks the weights, taking each off the draw. With {0, 0.3, 0.7} and a draw of 0.5, the first
    // two fail, 0.2 is left and the result is 2. The last weight is not tested, so a draw that
    // rounding puts at the very end still gives a valid difficulty.
    for (int d = 0; d < 2; ++d) {
        if (draw < profile_.difficulty[d]) return d;
        draw -= profile_.difficulty[d];
    }
    return 2;
}

}  // namespace kb::app
