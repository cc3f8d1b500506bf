#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kb {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The deepest nesting of lists and objects a game file may have; deeper text is refused before it
// is parsed, so that no reader recurses far enough to overflow the stack.
inline constexpr int kMaxJsonDepth = 100;

// Parses text, returning nothing (instead of throwing) when it is not complete JSON or is nested
// deeper than kMaxJsonDepth; `error`, when given, then says which. With `repaired` given, bytes
// that are not valid UTF-8 are read as U+FFFD instead of failing the whole text, and `repaired`
// says whether there were any: one bad byte in one text then costs only that text.
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr,
                              bool* repaired = nullptr);

// The text values of the members named `key`, wherever they stand in a document, in no promised
// order.
struct MemberTexts {
    std::string_view key;
    std::vector<std::string> found;

    // Keeps the member's value when it is a text of the member looked for.
    void Offer(const std::string& name, const Json& value) {
        if (name == key && value.is_string()) found.push_back(value.get_ref<const std::string&>());
    }
};

// ParseJson that also gathers `texts` as it reads, which costs far less than a walk over the
// document after it (on a large file that walk waits on memory at every step). A name given
// twice in one object may have its replaced value gathered too.
std::optional<Json> ParseJson(const std::string& text, MemberTexts& texts);

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string ValidUtf8(const std::string& text);

// JSON text that never fails: a text value that is not valid UTF-8 (a folder's name, a foreign
// file's member) is written with U+FFFD in place of its bad bytes.
template <class J>
std::string JsonText(const J& j, int indent = -1) {
    return j.dump(indent, ' ', false, J::error_handler_t::replace);
}

// The text of a file the game writes: indented, with a final line end, when that stays within
// `limit` bytes, compact otherwise, so that indenting never makes a file too large to read back.
template <class J>
std::string JsonFileText(const J& j, int indent, std::size_t limit) {
    std::string text = JsonText(j, indent) + "\n";
    return text.size() <= limit ? text : JsonText(j);
}

// How a JSON value fitted the number it was read into.
enum class NumberFit {
    Exact,     // the value, unchanged
    Clamped,   // beyond the type's range: the nearest value it holds
    NotNumber  // not a number, or (for whole numbers) not whole: nothing was read
};

// Reads a whole number, also when it is written with a fraction of zero (551.0), clamping a value
// beyond the range of T to its nearest end.
template <std::integral T>
requires(!std::same_as<T, bool>) NumberFit ReadWholeNumber(const Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max()))
            return out = Limits::max(), NumberFit::Clamped;
        out = static_cast<T>(v);
        return NumberFit::Exact;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < 0 && (!Limits::is_signed || v < static_cast<std::int64_t>(Limits::min())))
            return out = Limits::min(), NumberFit::Clamped;
        if (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
            return out = Limits::max(), NumberFit::Clamped;
        out = static_cast<T>(v);
        return NumberFit::Exact;
    }
    if (!j.is_number_float()) return NumberFit::NotNumber;
    double v = j.get<double>();
    if (!std::isfinite(v) || v != std::trunc(v)) return NumberFit::NotNumber;
    // 2^digits is one beyond the largest value and exact as a double, unlike the largest value.
    if (v >= std::ldexp(1.0, Limits::digits)) return out = Limits::max(), NumberFit::Clamped;
    if (v < static_cast<double>(Limits::min())) return out = Limits::min(), NumberFit::Clamped;
    out = static_cast<T>(v);
    return NumberFit::Exact;
}

// Reads any number into a float, clamping a value beyond the float range to its nearest end.
NumberFit ReadFloat(const Json& j, float& out);

}  // namespace kb
