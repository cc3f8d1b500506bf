#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace kb {

namespace detail {

// strtod and strtof kept to what std::from_chars reads: no leading space or '+', no hexadecimal.
// For standard libraries without floating-point from_chars (libc++ 13 of the browser build).
template <class T>
bool ParseFloatByStrtod(std::string_view text, T& out) {
    std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    if (digits.empty() || digits[0] == '+' || digits[0] == '-' ||
        std::isspace(static_cast<unsigned char>(digits[0])) || digits.starts_with("0x") ||
        digits.starts_with("0X"))
        return false;
    std::string copy(text);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    T value = 0;
    if constexpr (std::is_same_v<T, float>)
        value = std::strtof(copy.c_str(), &end);
    else
        value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}

}  // namespace detail

#if defined(__cpp_lib_to_chars)
inline constexpr bool kFloatFromChars = true;
#else
inline constexpr bool kFloatFromChars = false;
#endif

// Reads the whole text as a number ("12", "-0.5", "1e3"); false when anything is left over or
// the value is out of range, and then `out` is untouched.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T> && !kFloatFromChars) {
        return detail::ParseFloatByStrtod(text, out);
    } else {
        T value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        out = value;
        return true;
    }
}

}  // namespace kb
