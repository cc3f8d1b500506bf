#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kb {

// The game's settings: values chosen outside the scene (service keys, outside addresses, the
// rewarded-video service's behaviour), read from JSON files of text and number members and from
// the command line. A later source overrides an earlier one; nothing here is ever written.
class Settings {
public:
    // Reads one settings file; a missing file is skipped silently, an unreadable one or a member
    // that is neither text nor number is skipped with a warning naming the file and member.
    void LoadFile(const std::filesystem::path& file);
    void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

    bool Has(const std::string& key) const { return values_.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // The number stored under the key; the fallback (with a warning) when it is not a number.
    float GetFloat(const std::string& key, float fallback) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace kb
