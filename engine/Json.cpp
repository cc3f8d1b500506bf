#include "engine/Json.h"

#include <algorithm>
#include <array>

namespace kb {

namespace {

// What a byte is to the reader outside strings.
enum class ByteKind : unsigned char { Word, Space, Quote, Open, Close, Mark };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (unsigned char c : {' ', '\t', '\n', '\r'}) kinds[c] = ByteKind::Space;
    kinds['"'] = ByteKind::Quote;
    kinds['['] = kinds['{'] = ByteKind::Open;
    kinds[']'] = kinds['}'] = ByteKind::Close;
    kinds[','] = kinds[':'] = ByteKind::Mark;
    return kinds;
}();

ByteKind KindOf(char c) {
    return kByteKinds[static_cast<unsigned char>(c)];
}

struct Compacted {
    std::string text;
    int depth = 0;  // the deepest nesting of lists and objects, counted up to one past the limit
};

// The text without the spaces, tabs and line ends between its tokens, which make up most of an
// indented game file and cost the parser far more than this pass; where two bare words (numbers,
// true, false, null) would touch, one space stays, so that nothing becomes valid that was not.
// Leading blanks stay too: a byte order mark is one only at the very start.
Compacted Compact(const std::string& text, int limit) {
    Compacted out;
    out.text.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && KindOf(text[i]) == ByteKind::Space) ++i;
    std::size_t from = 0;  // the first byte not yet copied
    int depth = 0;
    while (i < n) {
        switch (KindOf(text[i])) {
            case ByteKind::Space: {
                out.text.append(text, from, i - from);
                std::size_t next = i;
                while (next < n && KindOf(text[next]) == ByteKind::Space) ++next;
                if (next < n && !out.text.empty() && KindOf(out.text.back()) == ByteKind::Word &&
                    KindOf(text[next]) == ByteKind::Word)
                    out.text += ' ';
                i = from = next;
                continue;
            }
            case ByteKind::Quote:
                for (++i; i < n && text[i] != '"';) i += text[i] == '\\' && i + 1 < n ? 2 : 1;
                break;
            case ByteKind::Open:
                out.depth = std::max(out.depth, ++depth);
                if (out.depth > limit) return out;
                break;
            case ByteKind::Close:
                --depth;
                break;
            default:
                break;
        }
        if (i < n) ++i;
    }
    out.text.append(text, from, n - from);
    return out;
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
    Compacted compact = Compact(text, kMaxJsonDepth);
    if (compact.depth > kMaxJsonDepth) {
        if (error)
            *error = "lists and objects are nested deeper than " + std::to_string(kMaxJsonDepth) +
                     " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(compact.text);
    } catch (const Json::exception&) {
        // Read again as it stands, so that the message's line and column are the text's own.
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
