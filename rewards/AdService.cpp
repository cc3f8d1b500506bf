/*
 * Plays a timed card as the video and tells listeners how loading and showing went. Init has to
 * accept a key before LoadRewardedVideo can succeed, and a load has to succeed before
 * ShowRewardedVideo can start a break, which uses the loaded video up. Update then counts the
 * break down until FinishBreak hides the card and raises the reward before the close. The flags
 * loaded_ and playing_ carry this state between calls; while playing_ is set, both load and show
 * return without a notice.
 */
#include "rewards/AdService.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslationHandler.h"

namespace kb {

namespace {

constexpr std::size_t kKeyLength = 9;

// Gives an empty string when there is no translation handler or the key is empty, so the card's
// text is blanked.
std::string Translated(const std::string& key) {
    auto* translations = TranslationHandler::Instance;
    return translations && !key.empty() ? translations->GetText(key) : std::string();
}

}  // namespace

std::string AdService::AdError::ToString() const {
    return "code " + std::to_string(code) + ": " + description;
}

std::optional<AdService::Mode> AdService::ParseMode(std::string_view name) {
    if (name == "reward") return Mode::Reward;
    if (name == "load-fails") return Mode::LoadFails;
    if (name == "show-fails") return Mode::ShowFails;
    return std::nullopt;
}

const char* AdService::ModeName(Mode mode) {
    switch (mode) {
        case Mode::LoadFails:
            return "load-fails";
        case Mode::ShowFails:
            return "show-fails";
        case Mode::Reward:
            break;
    }
    return "reward";
}

bool AdService::IsValidKey(std::string_view key) {
    // std::isxdigit is undefined for most negative values, so the lambda takes an unsigned char.
    return key.size() == kKeyLength && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isxdigit(c) != 0;
           });
}

void AdService::Awake() {
    const Settings& settings = engine().settings();
    std::string name = settings.GetString("ads", ModeName(Mode::Reward));
    if (auto parsed = ParseMode(name)) {
        mode_ = *parsed;
    } else {
        Log::Warning("Setting \"ads\" is \"" + name +
                     "\"; expected reward, load-fails or show-fails. Using reward");
    }
    breakSeconds_ = settings.GetFloat("adBreakSeconds", kDefaultBreakSeconds);
    // The negated test refuses NaN along with zero and negative lengths; breakProgress divides by
    // this value.
    if (!(breakSeconds_ > 0)) {
        Log::Warning("Setting \"adBreakSeconds\" must be above 0; using 5");
        breakSeconds_ = kDefaultBreakSeconds;
    }
    if (breakCard) breakCard->SetActive(false);
}

// A refused key leaves initialised_ as it was, so without an earlier accepted call a load ends in
// kNotInitialised.
void AdService::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    if (!IsValidKey(appKey)) {
        Log::Warning("Rewarded videos are off: the application key \"" + appKey +
                     "\" is not 9 hexadecimal characters (setting \"adsKey\")");
        return;
    }
    initialised_ = true;
    rewardedUnit_ = std::find(units.begin(), units.end(), AdUnit::REWARDED_VIDEO) != units.end();
    Log::Info(std::string("Rewarded videos ready, mode ") + ModeName(mode_));
}

void AdService::LoadRewardedVideo() {
    if (playing_) return;
    AdError error;
    if (!initialised_ || !rewardedUnit_)
        error = {kNotInitialised, "the service was not initialised for rewarded videos"};
    else if (mode_ == Mode::LoadFails)
        error = {kNoFill, "no video to load (ads setting is load-fails)"};
    if (error.code != 0) {
        loaded_ = false;
        Note("loadFailed");
        onAdLoadFailed.Raise(this, error);
        onAdUnavailable.Raise(this, {});
        return;
    }
    loaded_ = true;
    Note("available");
    onAdAvailable.Raise(this, AdInfo{});
}

void AdService::ShowRewardedVideo() {
    if (playing_) return;
    AdError error;
    if (!loaded_)
        error = {kNothingLoaded, "no rewarded video is loaded"};
    else if (mode_ == Mode::ShowFails)
        error = {kShowRefused, "the video could not be shown (ads setting is show-fails)"};
    // In show-fails mode loaded_ stays true here, since no break has started to use the video up.
    if (error.code != 0) {
        Note("showFailed");
        onAdShowFailed.Raise(this, {error, AdInfo{}});
        return;
    }
    loaded_ = false;
    playing_ = true;
    elapsed_ = 0;
    ShowCard();
    Note("opened");
    onAdOpened.Raise(this, AdInfo{});
}

void AdService::OnApplicationPause(bool paused) {
    paused_ = paused;
}

void AdService::Click() {
    if (!playing_) return;
    Note("clicked");
    onAdClicked.Raise(this, {Placement{}, AdInfo{}});
}

float AdService::breakProgress() const {
    return playing_ ? std::clamp(elapsed_ / breakSeconds_, 0.0f, 1.0f) : 0.0f;
}

void AdService::Update(float) {
    if (!playing_ || paused_) return;
    // The break runs on real time, whatever the game's time scale.
    elapsed_ += clock().unscaledDeltaTime;
    if (elapsed_ >= breakSeconds_) return FinishBreak();
    UpdateCard();
}

void AdService::FinishBreak() {
    // playing_ is cleared before the notices because RewardedAd answers onAdRewarded with
    // LoadRewardedVideo, which returns at once while a break plays.
    playing_ = false;
    elapsed_ = 0;
    if (breakCard) breakCard->SetActive(false);
    Note("rewarded");
    onAdRewarded.Raise(this, {Placement{}, AdInfo{}});
    Note("closed");
    onAdClosed.Raise(this, AdInfo{});
}

void AdService::ShowCard() {
    if (titleText) titleText->text = Translated(titleKey);
    // The upper bound of Next is left out, so 3 keys give an index from 0 to 2. An empty list has
    // no valid index and leaves the text as it is.
    if (tipText && !tipKeys.empty())
        tipText->text = Translated(
            tipKeys[static_cast<std::size_t>(random_.Next(0, static_cast<int>(tipKeys.size())))]);
    if (breakCard) breakCard->SetActive(true);
    UpdateCard();
}

void AdService::UpdateCard() {
    if (progressFill) progressFill->fillAmount = breakProgress();
    // Whole seconds left, rounded up: a 5 second break starts on 5, and after 1.2 seconds 3.7999
    // becomes 4. The small subtraction keeps float residue just above a whole number, such as
    // 4.00001, from showing as 5.
    if (countdownText)
        countdownText->text =
            std::to_string(static_cast<int>(std::ceil(breakSeconds_ - elapsed_ - 1e-4f)));
}

void AdService::ReportState(Json& state) const {
    Json& ads = state["ads"];
    ads["mode"] = ModeName(mode_);
    ads["loaded"] = loaded_;
    ads["breakPlaying"] = playing_;
    ads["breakProgress"] = breakProgress();
    ads["lastNotice"] = lastNotice_.empty() ? Json() : Json(lastNotice_);
}

}  // namespace kb
