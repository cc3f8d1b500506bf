#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kb {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Parses text, returning nothing (instead of throwing) when it is not complete JSON.
std::optional<Json> ParseJson(const std::string& text);

}  // namespace kb
