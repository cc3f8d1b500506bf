#include "engine/Json.h"

namespace kb {

namespace {

// The deepest nesting of lists and objects in the text, counted outside strings; stops counting
// once it passes `limit`.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        if (error)
            *error = "lists and objects are nested deeper than " + std::to_string(kMaxJsonDepth) +
                     " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
}

NumberFit ReadFloat(const Json& j, float& out) {
    if (!j.is_number()) return NumberFit::NotNumber;
    double v = j.get<double>();
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (v > kLargest) return out = std::numeric_limits<float>::max(), NumberFit::Clamped;
    if (v < -kLargest) return out = std::numeric_limits<float>::lowest(), NumberFit::Clamped;
    out = static_cast<float>(v);
    return NumberFit::Exact;
}

}  // namespace kb
