/*
 * Keeps settings as text by key, read from JSON files and asked for as text or as a number.
 * Loading does not clear what is there, so a later file replaces the keys it names and leaves the
 * rest.
 */
#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Number.h"

namespace kb {

void Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file is normal and passes silently; the error code form also keeps a failed lookup
    // from throwing.
    if (!std::filesystem::exists(file, ec)) return;
    auto text = ReadFile(file);
    auto json = text ? ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        Log::Warning("Settings file " + file.string() + " is not a JSON object; it is ignored");
        return;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it->is_string())
            values_[it.key()] = it->get<std::string>();
        else if (it->is_number())
            values_[it.key()] = it->dump();
        else
            Log::Warning("Settings file " + file.string() + ": \"" + it.key() +
                         "\" must be a text or a number; it is ignored");
    }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    float value = 0;
    const std::string& text = it->second;
    // Text that does not parse gives the fallback, with a warning at each call.
    if (!ParseNumber(text, value)) {
        Log::Warning("Setting \"" + key + "\" is \"" + text + "\", not a number; using " +
                     std::to_string(fallback));
        return fallback;
    }
    return value;
}

}  // namespace kb
