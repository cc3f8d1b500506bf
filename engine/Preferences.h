#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/Files.h"

namespace kb {

// Persistent key-value store with int, float and text values, kept in one JSON file in the data
// folder. Changes are written at the end of the frame they happen in (crash-safely, behind the
// frames). A file that is not a JSON object is moved aside with a warning and the store starts
// empty; a value of another kind is left out with a warning naming its key, and the other values
// are kept.
class Preferences {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // After a failed write the next try waits this long, doubling up to kLongestRetry.
    static constexpr std::chrono::seconds kFirstRetry{1};
    static constexpr std::chrono::seconds kLongestRetry{60};

    explicit Preferences(std::filesystem::path file);
    // A write still going on is finished, and a failure reported.
    ~Preferences();

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    // An integer, or a whole float within range; otherwise `fallback`.
    int GetInt(const std::string& key, int fallback = 0) const;
    // A float, or an integer read as a float; otherwise `fallback`.
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool dirty() const { return dirty_; }
    // Marks the values for writing when their file has gone while the game runs; `seconds` have
    // passed since the last call.
    void LookForTheFile(float seconds);
    // Writes now if anything changed, unless a failed write asks to wait until later: one warning
    // per run of failures, and the tries back off.
    bool Save(TimePoint now = std::chrono::steady_clock::now());
    // As Save, but the writing goes on behind the frames, one write at a time; its outcome is
    // taken at a later call.
    void SaveBehind(TimePoint now = std::chrono::steady_clock::now());
    bool writing() const { return writing_.valid(); }
    // Returns once the writes behind are done.
    void Settle() { behind_.Settle(); }
    // Writes now if anything changed, whatever the back-off says (on leaving the game).
    bool SaveNow();

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(const std::string& key, Value value);
    void StartWrite();
    // Takes the outcome of the write going on once it is done (with `wait`, waiting for it):
    // false when it failed or is not done.
    bool FinishWrite(bool wait, TimePoint now);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    int failures_ = 0;  // failed writes in a row
    TimePoint nextTry_{};
    FileWatch watch_;
    WriteBehind behind_;
    std::future<WriteOutcome> writing_;
};

}  // namespace kb
