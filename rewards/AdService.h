#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/StateReporter.h"

namespace kb {

class Image;
class Node;
class Text;

// The game's own rewarded-video service. A shown video is a short sponsor break: a full-screen
// card in the game's art with a tip of the current language, a progress bar and a countdown on
// the real-time clock; at its end the video is rewarded and closed. The "ads" setting chooses
// how it behaves: "reward" (the default), "load-fails" (no video ever loads, so no breaks) or
// "show-fails" (videos load but cannot be shown). Every notice is raised on the main thread.
class AdService : public Component, public StateReporter {
public:
    enum class Mode { Reward, LoadFails, ShowFails };
    enum class AdUnit { REWARDED_VIDEO };

    // What the service says about the video a notice concerns.
    struct AdInfo {
        std::string adUnit = "rewarded_video";
        std::string adNetwork = "kotori_sponsor";
    };
    // Where a reward was earned and what it is.
    struct Placement {
        std::string placementName = "DefaultRewardedVideo";
        std::string rewardName = "reward";
        int rewardAmount = 1;
    };
    struct AdError {
        int code = 0;
        std::string description;
        // "code N: description", the form written to the log.
        std::string ToString() const;
    };
    struct Rewarded {
        Placement placement;
        AdInfo info;
    };
    struct ShowFailed {
        AdError error;
        AdInfo info;
    };
    struct Clicked {
        Placement placement;
        AdInfo info;
    };

    static constexpr float kDefaultBreakSeconds = 5;
    static constexpr int kNotInitialised = 508;
    static constexpr int kNoFill = 509;
    static constexpr int kNothingLoaded = 520;
    static constexpr int kShowRefused = 521;

    // The break card, scene-set.
    Node* breakCard = nullptr;
    Text* titleText = nullptr;
    Text* tipText = nullptr;
    Image* progressFill = nullptr;
    Text* countdownText = nullptr;
    std::string titleKey;              // translation key of the card's title
    std::vector<std::string> tipKeys;  // translation keys of the tips, one drawn per break

    Event<AdInfo> onAdAvailable;
    Event<EmptyRecord> onAdUnavailable;
    Event<AdInfo> onAdOpened;
    Event<AdInfo> onAdClosed;
    Event<Rewarded> onAdRewarded;
    Event<ShowFailed> onAdShowFailed;
    Event<Clicked> onAdClicked;
    Event<AdError> onAdLoadFailed;

    // Reads the "ads" mode and the "adBreakSeconds" length from the settings.
    void Awake() override;
    void Update(float dt) override;

    // Starts the service with the application key (9 hexadecimal characters) for the given units.
    void Init(const std::string& appKey, const std::vector<AdUnit>& units);
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    // While paused a playing break stands still.
    void OnApplicationPause(bool paused);
    // The player tapped the break card.
    void Click();

    bool IsRewardedVideoAvailable() const { return loaded_; }
    bool breakPlaying() const { return playing_; }
    // Share of the break already played, 0 to 1.
    float breakProgress() const;
    Mode mode() const { return mode_; }
    float breakSeconds() const { return breakSeconds_; }

    static std::optional<Mode> ParseMode(std::string_view name);
    static const char* ModeName(Mode mode);
    static bool IsValidKey(std::string_view key);

    void ReportState(Json& state) const override;

private:
    void ShowCard();
    void UpdateCard();
    void FinishBreak();
    void Note(const char* notice) { lastNotice_ = notice; }

    Mode mode_ = Mode::Reward;
    float breakSeconds_ = kDefaultBreakSeconds;
    bool initialised_ = false;
    bool rewardedUnit_ = false;
    bool loaded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float elapsed_ = 0;
    std::string lastNotice_;
    Random random_;
};

}  // namespace kb
