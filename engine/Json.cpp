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

// The length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t Utf8Sequence(const std::string& text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + length > text.size()) return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string ValidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = Utf8Sequence(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

std::optional<Json> ParseJson(const std::string& text, std::string* error, bool* repaired) {
    if (repaired) {
        std::string valid = ValidUtf8(text);
        *repaired = valid != text;
        if (*repaired) return ParseJson(valid, error);
    }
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
