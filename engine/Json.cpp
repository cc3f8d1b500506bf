#include "engine/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string_view>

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

// Reads JSON text straight into a value, the way the library's own parser would build it, for
// game files that are valid JSON: it is several times faster, as it copies strings by the run
// instead of by the byte and reads numbers in place. Anything it does not take as it stands
// (a fault, a byte order mark, nesting beyond the limit, a decimal comma locale) makes it give
// up, and the library's parser then reads the text and says what is wrong.
class FastReader {
public:
    FastReader(const std::string& text, MemberTexts* texts) : text_(text), at_(0), texts_(texts) {}

    std::optional<Json> Read() {
        if (*std::localeconv()->decimal_point != '.') return std::nullopt;
        Json value;
        SkipBlanks();
        if (!Value(value, 0)) return std::nullopt;
        SkipBlanks();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    bool More() const { return at_ < text_.size(); }
    char Peek() const { return text_[at_]; }

    void SkipBlanks() {
        while (More() && KindOf(Peek()) == ByteKind::Space) ++at_;
    }

    bool Take(char c) {
        SkipBlanks();
        if (!More() || Peek() != c) return false;
        ++at_;
        return true;
    }

    bool Value(Json& out, int depth) {
        if (!More()) return false;
        switch (Peek()) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                return Word("true", out, true);
            case 'f':
                return Word("false", out, false);
            case 'n':
                return Word("null", out, nullptr);
            default:
                return Number(out);
        }
    }

    template <class V>
    bool Word(std::string_view word, Json& out, V value) {
        if (text_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        out = value;
        return true;
    }

    bool Object(Json& out, int depth) {
        if (depth > kMaxJsonDepth) return false;
        ++at_;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        if (Take('}')) return true;
        do {
            SkipBlanks();
            std::string key;
            if (!More() || Peek() != '"' || !String(key) || !Take(':')) return false;
            SkipBlanks();
            // A name given twice keeps its last value, as with the library's parser.
            auto at = members.try_emplace(std::move(key)).first;
            if (!Value(at->second, depth)) return false;
            if (texts_) texts_->Offer(at->first, at->second);
        } while (Take(','));
        return Take('}');
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxJsonDepth) return false;
        ++at_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        if (Take(']')) return true;
        do {
            SkipBlanks();
            if (!Value(items.emplace_back(), depth)) return false;
        } while (Take(','));
        return Take(']');
    }

    bool String(std::string& out) {
        ++at_;
        for (std::size_t from = at_; More();) {
            unsigned char c = static_cast<unsigned char>(Peek());
            if (c == '"' || c == '\\' || c < 0x20) {
                out.append(text_, from, at_ - from);
                if (c == '"') return ++at_, true;
                if (c < 0x20 || !Escape(out)) return false;
                from = at_;
            } else if (c < 0x80) {
                ++at_;
            } else {
                std::size_t n = Utf8Sequence(text_, at_);
                if (n == 0) return false;
                at_ += n;
            }
        }
        return false;
    }

    // At a backslash: appends what the escape stands for.
    bool Escape(std::string& out) {
        if (++at_ >= text_.size()) return false;
        char c = text_[at_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return CodePoint(out);
            default:
                return false;
        }
    }

    // Four hex digits; -1 when they are not.
    long Hex4() {
        if (text_.size() - at_ < 4) return -1;
        long v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[at_++];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    }

    // After "\u": one code point, or a surrogate pair's, as UTF-8.
    bool CodePoint(std::string& out) {
        long cp = Hex4();
        if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (text_.compare(at_, 2, "\\u") != 0) return false;
            at_ += 2;
            long low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        auto byte = [&](long v) { out += static_cast<char>(v); };
        if (cp < 0x80) {
            byte(cp);
        } else if (cp < 0x800) {
            byte(0xC0 | (cp >> 6));
            byte(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            byte(0xE0 | (cp >> 12));
            byte(0x80 | ((cp >> 6) & 0x3F));
            byte(0x80 | (cp & 0x3F));
        } else {
            byte(0xF0 | (cp >> 18));
            byte(0x80 | ((cp >> 12) & 0x3F));
            byte(0x80 | ((cp >> 6) & 0x3F));
            byte(0x80 | (cp & 0x3F));
        }
        return true;
    }

    bool Digits() {
        std::size_t from = at_;
        while (More() && Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > from;
    }

    // JSON's number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?. A whole number is kept as
    // an unsigned or signed integer while it fits, else as a double, like the library does.
    bool Number(Json& out) {
        const std::size_t from = at_;
        if (More() && Peek() == '-') ++at_;
        if (!More()) return false;
        if (Peek() == '0')
            ++at_;
        else if (!Digits())
            return false;
        bool whole = true;
        if (More() && Peek() == '.') {
            ++at_;
            if (!Digits()) return false;
            whole = false;
        }
        if (More() && (Peek() == 'e' || Peek() == 'E')) {
            ++at_;
            if (More() && (Peek() == '+' || Peek() == '-')) ++at_;
            if (!Digits()) return false;
            whole = false;
        }
        const char* first = text_.data() + from;
        const char* last = text_.data() + at_;
        if (whole) {
            if (*first == '-') {
                std::int64_t v = 0;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last)
                    return out = v, true;
            } else {
                std::uint64_t v = 0;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last)
                    return out = v, true;
            }
        }
        // The text ends in a byte that no number holds (its closing bracket, a blank or the end
        // of the string), so strtod stops where the number does.
        char* end = nullptr;
        double v = std::strtod(first, &end);
        if (end != last || !std::isfinite(v)) return false;
        out = v;
        return true;
    }

    const std::string& text_;
    std::size_t at_;
    MemberTexts* texts_;
};

// What the fast reader gathers as it reads, gathered from a document already read.
void Gather(const Json& value, MemberTexts& texts) {
    if (value.is_array()) {
        for (const Json& item : value.get_ref<const Json::array_t&>()) Gather(item, texts);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            texts.Offer(key, member);
            Gather(member, texts);
        }
    }
}

// The library's parser, for text the fast reader did not take; it says what is wrong.
std::optional<Json> ParseSlowly(const std::string& text, std::string* error) {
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
    if (auto read = FastReader(text, nullptr).Read()) return read;
    return ParseSlowly(text, error);
}

std::optional<Json> ParseJson(const std::string& text, MemberTexts& texts) {
    if (auto read = FastReader(text, &texts).Read()) return read;
    // The texts are gathered again from the document of the library's parser.
    texts.found.clear();
    auto json = ParseSlowly(text, nullptr);
    if (json) Gather(*json, texts);
    return json;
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
