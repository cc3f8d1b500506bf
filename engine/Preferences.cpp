#include "engine/Preferences.h"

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
    auto json = text ? ParseJson(*text) : std::nullopt;
    bool ok = json && json->is_object();
    if (ok) {
        for (auto& [key, v] : json->items()) {
            if (v.is_number_integer())
                values_[key] = v.get<int>();
            else if (v.is_number_float())
                values_[key] = v.get<float>();
            else if (v.is_string())
                values_[key] = v.get<std::string>();
            else
                ok = false;
        }
    }
    if (ok) return;
    values_.clear();
    fs::path aside = file_;
    aside += ".unreadable";
    fs::rename(file_, aside, ec);
    Log::Warning("The preferences file " + file_.string() + " cannot be read; it is kept as " +
                 aside.string() + " and the defaults are used");
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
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

bool Preferences::Save() {
    if (!dirty_) return true;
    Json j = Json::object();
    for (auto& [key, v] : values_) std::visit([&](auto& x) { j[key] = x; }, v);
    // A float that happens to be whole is written with a decimal point so it reads back as float.
    std::string text = j.dump(2);
    dirty_ = !WriteFileAtomically(file_, text + "\n");
    return !dirty_;
}

}  // namespace kb
