#include "engine/Json.h"

namespace kb {

std::optional<Json> ParseJson(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace kb
