#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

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
// screen. It thinks between taps like a quick player.
class Bot {
public:
    explicit Bot(Engine& engine) : engine_(engine) {}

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

private:
    // The next tap a player would make now, or null to wait.
    Node* Decide();
    Node* CloseDay();
    Node* AnswerVideoOffer();
    Node* FillOrder();
    // A bento item the tutorial's pointing hand marks, to be tapped out again.
    Node* MarkedBentoItem() const;
    Node* ButtonFor(const ItemSOBuilder& item);
    Node* FindVisible(const std::string& path) const;
    Node* Tappable(const std::string& path) const;
    double Now() const;
    void NoteDayStart();
    Json DayReport();

    Engine& engine_;
    bool watchAds_ = false;
    int videoTries_ = 0;  // taps on yes for the offer now shown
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
};

// Lets the bot play `days` whole days on the virtual clock, printing one JSON line per day and a
// last summary line. Returns 1 when the days could not be finished in reasonable game time.
int PlayDays(Engine& engine, int days, int fps, std::ostream& out);

}  // namespace kb::app
