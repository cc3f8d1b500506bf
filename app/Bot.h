#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/BotProfile.h"
#include "app/Inspect.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace kb {
class Engine;
class Node;
struct ItemSOBuilder;
}  // namespace kb

namespace kb::app {

// Plays the shop as a player would, through taps only: picks a language when asked, closes the
// news, declines the rate prompt and (unless told to watch) the offer of a video, reads the
// tutorial host's lines and takes out the item her pointing hand marks, opens each
// day with the sign and the start window, fills every order by paging to the item buttons it
// needs (taking a wrong item back out of the bento), and closes the day from the end-of-day
// screen. Its profile says how quickly and surely it taps and whether, between days, it spends:
// food, a new menu, the administrator on duty, scenery, room objects, relaxed bentos and videos.
class Bot {
public:
    // The perfect player: quick, never wrong, never spending.
    explicit Bot(Engine& engine) : Bot(engine, BotProfile{}, std::nullopt) {}
    // `seed` seeds the bot's own choices; without one they follow the clock.
    Bot(Engine& engine, BotProfile profile, std::optional<std::uint64_t> seed);

    // When set, the bot accepts an offered video instead of declining it (a few tries per offer).
    void SetWatchAds(bool watch) { watchAds_ = watch; }

    // Called before every frame while the bot plays.
    void Step();

    // Set once per finished day, when the bot closes the end-of-day screen: one JSON line.
    std::optional<Json> TakeDayReport();
    int daysPlayed() const { return days_; }

    // A video that cannot be shown leaves the offer open; after this many yes the bot says no.
    static constexpr int kVideoTries = 3;
    // From one tap to the next of a quick player (press, release, a moment's thought), in game
    // seconds, whatever the frame rate.
    static constexpr double kTapSeconds = 8.0 / 60;
    // How long the end-of-day screen is read; by then the day has been paid out.
    static constexpr double kReadingSeconds = 1;
    // A player who has not got what they came for in a window after this many game seconds
    // gives up on it for the day.
    static constexpr double kErrandSeconds = 15;
    // Turns of the wheel over the mini room's palette in one break, and their length in pixels.
    static constexpr int kPaletteScrolls = 12;
    static constexpr float kScrollStep = 60;
    // A dialog that a tap opens shows within this many game seconds.
    static constexpr double kDialogSeconds = 2;

private:
    // What the bot is about between days.
    enum class Errand { None, Food, Menu, Administrator, Scenery, Room, Relaxed, Coins };

    // The next tap a player would make now, or null to wait.
    Node* Decide();
    Node* CloseDay();
    Node* AnswerVideoOffer();
    Node* AnswerPurchase();
    Node* StartDay();
    Node* FillOrder();
    Node* WrongButton(const ItemSOBuilder& item);
    // A bento item the tutorial's pointing hand marks, to be tapped out again.
    Node* MarkedBentoItem() const;
    Node* ButtonFor(const ItemSOBuilder& item);
    // The current menu's item panel, and whether it shows the page of that bento part.
    std::string ItemPanel() const;
    bool OnPage(int part) const;
    // The node at a path when it is shown (and can be tapped); the first of each pair for a
    // string literal.
    Node* FindVisible(const char* path) const;
    Node* FindVisible(const std::string& path) const;
    Node* Tappable(const char* path) const;
    Node* Tappable(const std::string& path) const;
    Node* IfTappable(Node* node) const;
    double Now() const;
    void NoteDayStart();
    Json DayReport();

    // Between days: the next tap of the errand in hand, choosing the next errand when none is.
    Node* Shop();
    Errand NextErrand();
    Node* RunErrand();
    Node* BuyFood();
    Node* SwitchMenu();
    Node* PutOnDuty();
    Node* BuyScenery();
    Node* ChooseScenery();
    Node* BuyRoomObject();
    Node* FillRelaxedBento();
    // The next food tap that fills the relaxed bento being made, or null once it is full.
    Node* RelaxedFood();
    Node* WatchForCoins();
    // An errand's tap; none means its window is not ready yet, so the errand waits.
    Node* Wait(Node* tap);
    // An errand's step made once between two days: it is done once its tap is.
    Node* Once(const std::string& step, Node* tap);
    // The tap about to be made opens the purchase dialog, or the offer of a video, for the bot.
    void Ask(bool video);
    // Closes whatever window is open, or null when none is.
    Node* CloseWindows();

    // Something locked that the player could get now, as its button tells it.
    struct Want {
        Errand errand = Errand::None;
        std::string name;
        int price = 0;
        bool video = false;      // unlocked by a rewarded video rather than money
        bool favourite = false;  // the food that brings an administrator
    };
    std::vector<Want> FoodOffers();
    std::vector<Want> SceneryOffers();
    std::vector<Want> RoomOffers();
    bool Affords(const Want& want, int budget);
    // Money the errand may spend on decoration.
    int DecorationBudget() const;
    // Whether the player watches the video that unlocks `what`, decided once between two days.
    bool WantsVideo(const std::string& what);
    static std::string ErrandKey(Errand errand);
    // How much the shop offers and how much of it the wallet reaches, as the break begins.
    void NoteStalls();
    // Everything unlocked, by kind: foods, administrators, outfits, scenery, roomObjects, menus.
    Json Unlocked() const;

    Engine& engine_;
    mutable NodeFinder nodes_;
    // Each tap is logged when KB_BOT_TRACE is set, as the bot starts.
    bool trace_ = std::getenv("KB_BOT_TRACE") != nullptr;
    BotProfile profile_;
    BotDice dice_;
    bool watchAds_ = false;
    int videoTries_ = 0;    // taps on yes for the offer now shown
    double nextTapAt_ = 0;  // game time from which the next tap may come
    bool releasePending_ = false;
    Vec2 releaseAt_;
    bool languageChosen_ = false;
    std::optional<double> endSeenAt_;  // when the end-of-day screen showed
    bool closeTapped_ = false;         // the end-of-day screen has been closed once
    int days_ = 0;
    std::optional<Json> report_;
    bool dayOpen_ = false;
    std::int32_t moneyAtStart_ = 0;
    std::int32_t completedAtStart_ = 0, failedAtStart_ = 0, wrongAtStart_ = 0;
    int difficulty_ = -1;  // the day's chosen difficulty, -1 before it is drawn

    // Shopping between days.
    bool shopped_ = false;  // done for this break between days
    bool stallsNoted_ = false;
    // What the shop offered for money when the break began, and what the wallet reached: all
    // things and food alone; -1 before the first day.
    int forSale_ = -1, affordable_ = -1, foodForSale_ = -1, foodAffordable_ = -1;
    Errand errand_ = Errand::None;
    double errandSince_ = 0;
    bool waiting_ = false;
    std::string target_;           // the food, administrator or menu the errand is for
    std::set<std::string> tried_;  // errands and targets already gone after in this break
    std::map<std::string, bool> videoChoices_;  // videos weighed in this break
    std::set<std::string> bought_;              // scenery bought in this errand, to be put up
    std::optional<Vec2> scroll_;  // the next gesture is this turn of the wheel, not a tap
    int scrolls_ = 0;
    std::string placing_;             // the room object bought, to be placed
    bool askedPurchase_ = false;      // the purchase dialog shown is the bot's own
    bool askedVideo_ = false;         // the video offer about to show is the bot's own
    double askedAt_ = 0;              // when the bot asked
    std::optional<bool> watchOffer_;  // whether the offer shown is watched
    std::optional<Json> initial_;     // what was unlocked when the first day began
    int dayDifficulty_ = 1;
};

// Lets the bot play `days` whole days on the virtual clock, printing one JSON line per day and a
// last summary line. Returns 1 when the days could not be finished in reasonable game time.
int PlayDays(Engine& engine, int days, int fps, const BotProfile& profile,
             std::optional<std::uint64_t> seed, std::ostream& out);

}  // namespace kb::app
