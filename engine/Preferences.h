#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace kb {

// Persistent key-value store with int, float and text values, kept in one JSON file in the data
// folder. Changes are written at the end of the frame they happen in (crash-safely). A corrupt
// file is moved aside with a warning and the store starts empty.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool dirty() const { return dirty_; }
    bool Save();  // writes now if anything changed

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(const std::string& key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace kb
