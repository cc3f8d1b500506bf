/*
 * Keeps typed settings in a map and mirrors them to a JSON file. Load fills the map at
 * construction, and the numeric getters convert between number kinds or hand back the caller's
 * fallback. Changes set dirty_, which StartWrite clears and a failed write sets again. Save and
 * SaveBehind share StartWrite and FinishWrite: the first waits for the outcome, the second picks
 * it up on a later call. Both hold off while the delay after a failure runs.
 */
#include "engine/Preferences.h"

#include <algorithm>
#include <system_error>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace kb {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    auto text = ReadFile(file_);
    std::string error = "it cannot be read";
    bool repaired = false;
    auto json = text ? ParseJson(*text, &error, &repaired) : std::nullopt;
    if (!json || !json->is_object()) {
        if (json) error = "it is not a JSON object";
        auto aside = SetAside(file_, ".unreadable", false);
        Log::Warning("The preferences file " + file_.string() + " cannot be read (" + error +
                     "); " + (aside ? "it is kept as " + aside->string() : "it is left in place") +
                     " and the defaults are used");
        return;
    }
    std::string leftOut;
    for (auto& [key, v] : json->items()) {
        if (v.is_number_integer() || v.is_number_float()) {
            // Whole numbers stay integers; the store's floats are written with a decimal point.
            int whole = 0;
            float real = 0;
            NumberFit fit = v.is_number_integer() ? ReadWholeNumber(v, whole) : ReadFloat(v, real);
            if (fit == NumberFit::Clamped)
                Log::Warning("The preference \"" + key + "\" is out of range (" + v.dump() +
                             "); it is read as the nearest value it can hold");
            if (v.is_number_integer())
                values_[key] = whole;
            else
                values_[key] = real;
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        } else {
            leftOut += (leftOut.empty() ? "\"" : ", \"") + key + "\" (" + v.dump() + ")";
        }
    }
    watch_.Kept();
    if (leftOut.empty() && !repaired) return;
    // The file stays in use, and the next write replaces it without the values left out, so a copy
    // is made to keep what it held.
    auto copy = SetAside(file_, ".unreadable", true);
    std::string kept = copy ? ", and a copy of the file is kept as " + copy->string() : "";
    if (repaired)
        Log::Warning("The preferences file " + file_.string() +
                     " has bytes that are not UTF-8; they are read as U+FFFD" + kept);
    if (!leftOut.empty())
        Log::Warning("The preferences file " + file_.string() +
                     " has values that cannot be read: " + leftOut +
                     "; they are left out, the other values are kept" + kept);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    int whole = fallback;
    // A float counts only when it converts exactly: a stored 3.0 gives 3, a stored 2.5 gives the
    // fallback.
    if (auto* f = std::get_if<float>(&it->second))
        if (ReadWholeNumber(Json(*f), whole) == NumberFit::Exact) return whole;
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Variant equality compares the type as well as the value, so replacing the integer 1 with the
    // float 1.0 is a change and gets written.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

Preferences::~Preferences() {
    // Waits only for a write already started. Changes still marked dirty are not written here, so
    // Save or SaveNow has to come first.
    FinishWrite(true, std::chrono::steady_clock::now());
}

bool Preferences::Save(TimePoint now) {
    FinishWrite(true, now);
    // Tested after the wait above, because a write that has just failed marks the values dirty
    // again and sets the delay tested next.
    if (!dirty_) return true;
    if (failures_ > 0 && now < nextTry_) return false;
    StartWrite();
    return FinishWrite(true, now);
}

void Preferences::SaveBehind(TimePoint now) {
    FinishWrite(false, now);
    // Values changed while a write goes on stay dirty and go into a write started once its outcome
    // is taken.
    if (dirty_ && !writing_.valid() && (failures_ == 0 || now >= nextTry_)) StartWrite();
}

void Preferences::StartWrite() {
    Json j = Json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& x) { j[entry.first] = x; }, entry.second);
    // Indented while it stays within what the reader takes back.
    writing_ = behind_.Write(file_, {}, JsonFileText(j, 2, kMaxFileBytes));
    // Cleared at the start rather than on success, so that a change made while the write goes on
    // marks the values again and is not lost when it ends.
    dirty_ = false;
}

bool Preferences::FinishWrite(bool wait, TimePoint now) {
    std::optional<WriteOutcome> outcome = TakeOutcome(writing_, wait);
    if (!outcome) return false;
    if (outcome->written) {
        if (failures_ > 0)
            Log::Info("The preferences are written again, after " + std::to_string(failures_) +
                      " failed tries");
        failures_ = 0;
        watch_.Kept();
        return true;
    }
    dirty_ = true;
    if (failures_ == 0)
        Log::Warning(outcome->error +
                     "; the preferences are kept and written again when it can be");
    // failures_ does not count this failure yet: the first waits 1 s, the sixth 32 s, and from the
    // seventh the shift stops at 64 s, which the next line cuts to 60 s.
    auto delay = kFirstRetry * (1LL << std::min(failures_, 6));
    nextTry_ = now + std::min<std::chrono::steady_clock::duration>(delay, kLongestRetry);
    ++failures_;
    return false;
}

void Preferences::LookForTheFile(float seconds) {
    if (watch_.Gone(file_, seconds) && !values_.empty()) dirty_ = true;
}

bool Preferences::SaveNow() {
    // The time passed is nextTry_ itself, so a wait already set when this is called counts as over
    // in Save's test.
    return Save(nextTry_);
}

}  // namespace kb
