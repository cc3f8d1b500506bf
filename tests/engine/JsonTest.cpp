/*
 * These tests pin down how JSON text becomes values: whole numbers and floats narrowed into
 * smaller types, nesting depth, blanks between tokens, bytes that are not UTF-8, and the texts
 * gathered from a named member. For plain reading the library's own parser is the yardstick:
 * ParseJson must accept and refuse the same texts, and yield values equal down to the number's
 * kind. LibraryRead supplies the expected result and SameValue does the strict comparison. A table
 * of cases drives most tests, with the offending text attached to each failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Json.h"

namespace kb {
namespace {

TEST(Json, WholeNumbersAreReadWithinRangeOrClampedWithoutWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* text;
        NumberFit fit;
        std::int32_t value;  // when read
    };
    // The rows cover the different ways a parsed number can be stored. 18446744073709551615 is
    // 2^64 - 1 and held as unsigned; a cast through a signed type would make it -1, so it must
    // clamp to the maximum. -2147483648.0 is held as floating point and lands exactly on the lower
    // limit, which still counts as Exact.
    const Case cases[] = {
        {"551", NumberFit::Exact, 551},
        {"551.0", NumberFit::Exact, 551},  // a whole number written with a fraction of zero
        {"-7", NumberFit::Exact, -7},
        {"2147483647", NumberFit::Exact, kMax},
        {"2147483648", NumberFit::Clamped, kMax},   // 2^31 wrapped to -2147483648 before
        {"10000000000", NumberFit::Clamped, kMax},  // 10^10 wrapped to 1410065408 before
        {"-10000000000", NumberFit::Clamped, kMin},
        {"18446744073709551615", NumberFit::Clamped, kMax},
        {"1e300", NumberFit::Clamped, kMax},
        {"-2147483648.0", NumberFit::Exact, kMin},
        {"551.5", NumberFit::NotNumber, 0},
        {"\"551\"", NumberFit::NotNumber, 0},
        {"true", NumberFit::NotNumber, 0},
        {"null", NumberFit::NotNumber, 0},
    };
    for (const Case& c : cases) {
        // Set afresh for each row, so a result left by the row before cannot satisfy this one.
        std::int32_t value = 0;
        EXPECT_EQ(ReadWholeNumber(Json::parse(c.text), value), c.fit) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Starts at 9 so that the 0 expected below proves the clamped value was really written. Plain
    // wrapping would turn -1 into 255.
    std::uint8_t small = 9;
    EXPECT_EQ(ReadWholeNumber(Json::parse("-1"), small), NumberFit::Clamped);
    EXPECT_EQ(small, 0) << "a negative number read into an unsigned type stops at 0";
}

TEST(Json, FloatsBeyondTheirRangeAreClamped) {
    float f = 0;
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so the value has
    // to be limited before it is narrowed.
    EXPECT_EQ(ReadFloat(Json::parse("1e300"), f), NumberFit::Clamped);
    EXPECT_EQ(f, std::numeric_limits<float>::max());
    // The text "1" parses as an integer kind, so this also shows that integers are accepted where
    // a float is wanted.
    EXPECT_EQ(ReadFloat(Json::parse("1"), f), NumberFit::Exact);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(ReadFloat(Json::parse("\"1\""), f), NumberFit::NotNumber);
}

TEST(Json, DeepNestingIsRefusedWithAClearError) {
    // Builds balanced lists inside one another: nested(3) gives "[[[]]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit is inclusive: a text exactly kMaxJsonDepth levels deep is still accepted.
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
    std::string error;
    EXPECT_FALSE(ParseJson(nested(100'000), &error)) << "a stack overflow before";
    // The number is spelled out in the expected message, so a change of the limit has to be made
    // here too.
    EXPECT_NE(error.find("nested deeper than 100"), std::string::npos) << error;
    // 500 brackets would be far past the limit if they were counted, so the depth check has to
    // know when it is inside a quoted text.
    EXPECT_TRUE(ParseJson(R"({"text": ")" + std::string(500, '[') + R"("})"))
        << "brackets inside texts are not nesting";
    // The closing brace is missing. The same error string is used again, and the different wording
    // shows that a syntax fault is reported apart from excessive depth.
    EXPECT_FALSE(ParseJson("{\"a\": 1", &error));
    EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
}

TEST(Json, BlanksBetweenTokensChangeNeitherTheValueNorWhatIsRefused) {
    // Several rows would turn valid if blanks were simply stripped: "[- 1]" would become [-1] and
    // "[tr ue]" would become [true]. Blanks and escaped quotes inside a text must survive, and the
    // last two rows end within a text, one of them straight after a backslash.
    const std::string texts[] = {
        "{\n  \"a b\" : [ 1 ,\t2.5 ,\r\n -3e2 ] ,\n  \"c\" : \"  x \\\"  y  \"\n}\n",
        "  [true , false , null]  ",
        "\xEF\xBB\xBF {\"bom\": 1}",
        "\"\\\\\" ",
        "[1 2]",  // two numbers do not become one
        "[- 1]",
        "[tr ue]",
        "[\"a\" \"b\"]",
        "  \xEF\xBB\xBF{}",  // a byte order mark after blanks is not one
        "[1,]",
        "",
        "   ",
        "\"open",
        "[\"a\\",
    };
    for (const std::string& text : texts) {
        // With exceptions turned off the library returns a discarded value for a bad text, which
        // can be compared with an empty result from ParseJson.
        Json plain = Json::parse(text, nullptr, false);
        auto read = ParseJson(text);
        ASSERT_EQ(read.has_value(), !plain.is_discarded()) << text;
        if (read) {
            EXPECT_EQ(*read, plain) << text;
        }
    }
    std::string error;
    EXPECT_FALSE(ParseJson("{\n\n  \"a\": }", &error));
    EXPECT_NE(error.find("line 3, column 8"), std::string::npos)
        << "the place of a fault is the text's own: " << error;
}

// Equal values of the same kinds all the way down: 1, 1u and 1.0 compare equal as values.
::testing::AssertionResult SameValue(const Json& a, const Json& b) {
    // The kind is compared first because the library's own equality converts between number kinds.
    if (a.type() != b.type())
        return ::testing::AssertionFailure()
               << a.dump() << " and " << b.dump() << " differ in kind";
    if (a.is_array()) {
        // Equal lengths are settled first, which keeps b[i] within range in the loop.
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "lists differ in length";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = SameValue(a[i], b[i]); !same) return same;
        return ::testing::AssertionSuccess();
    }
    if (a.is_object()) {
        // Keys are unique within an object, so with equal sizes it is enough to look up each key
        // of a in b.
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "objects differ in size";
        for (auto it = a.begin(); it != a.end(); ++it) {
            // Must come before b[it.key()]: on a const object the library does not allow indexing
            // by a key that is absent.
            if (!b.contains(it.key())) return ::testing::AssertionFailure() << "no " << it.key();
            if (auto same = SameValue(it.value(), b[it.key()]); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << a.dump() << " != " << b.dump();
    return ::testing::AssertionSuccess();
}

// What the library's own parser makes of a text: the value, or nothing when it refuses it.
std::optional<Json> LibraryRead(const std::string& text) {
    Json plain = Json::parse(text, nullptr, false);
    if (plain.is_discarded()) return std::nullopt;
    return plain;
}

TEST(Json, TextsAreReadAsTheLibraryReadsThemOrRefusedAsItRefusesThem) {
    // Some rows sit one step past a limit: 18446744073709551616 is 2^64 and -9223372036854775809
    // is one below -2^63, so neither fits a 64-bit integer. Rows containing a zero byte pass their
    // length explicitly, since a string built from a bare literal would end at that byte.
    const std::string texts[] = {
        // numbers: unsigned, signed and floating kinds, and the limits between them
        "0",
        "-0",
        "7",
        "-7",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1.5",
        "-0.0",
        "1e2",
        "1E+2",
        "-1.25e-3",
        "123456789012345678901234567890",
        "0.1",
        "2.2250738585072014e-308",
        "01",
        "1.",
        ".5",
        "1e",
        "1e+",
        "-",
        "--1",
        "+1",
        "1e999",
        "-1e999",
        "0x10",
        "[1.5e3,-0,0]",
        // texts and their escapes
        "\"\"",
        "\"a\\\"b\\\\c\\/d\"",
        "\"\\b\\f\\n\\r\\t\"",
        "\"\\u00e9\\u0041\\u20AC\"",
        "\"\\ud83c\\udf71\"",
        "\"\\u0000\"",
        "\"\\udc00\"",
        "\"\\ud800\"",
        "\"\\ud800\\u0041\"",
        "\"\\ud800\\udbff\"",
        "\"\\u12G4\"",
        "\"\\u12\"",
        "\"\\x\"",
        "\"a\tb\"",
        "\"a\nb\"",
        "\"caf\xC3\xA9 \xE3\x81\x8A \xF0\x9F\x8D\xB1\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"cut \xE3\x81\"",
        "\"\xFF\"",
        std::string("\"a\0b\"", 5),
        // lists, objects and words
        "[]",
        "{}",
        "[[],{}]",
        "{\"a\":1,\"a\":2}",
        "{\"b\":{\"c\":[true,false,null]},\"a\":\"x\"}",
        "{\"a\":}",
        "{,}",
        "[1,,2]",
        "{\"a\" 1}",
        "{1:2}",
        "{\"a\":1,}",
        "[1]]",
        "{\"a\":1}}",
        "tru",
        "nul",
        "falsey",
        "true false",
        "null",
        std::string("[1]\0", 4),
        "[1] x",
    };
    for (const std::string& text : texts) {
        auto expected = LibraryRead(text);
        auto read = ParseJson(text);
        // Stops the test on a disagreement, so below this line a value in read means there is one
        // in expected as well.
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (read) {
            EXPECT_TRUE(SameValue(*read, *expected)) << text;
        }
    }
}

TEST(Json, EveryShippedFileIsReadAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KB_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".json") continue;
        auto text = ReadFile(entry.path());
        ASSERT_TRUE(text) << entry.path();
        auto read = ParseJson(*text);
        ASSERT_TRUE(read) << entry.path();
        EXPECT_TRUE(SameValue(*read, Json::parse(*text))) << entry.path();
        ++files;
    }
    // Without a minimum count the loop would pass without checking anything if the folder held no
    // JSON files.
    EXPECT_GT(files, 100) << "the content's files were not found";
}

TEST(Json, BytesThatAreNotUtf8CostOnlyTheirOwnText) {
    // U+FFFD, the replacement character, encoded in UTF-8.
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    };
    // Each offending byte gets its own replacement, so a cut sequence of two bytes yields two. The
    // literal holding \xFF is split before "b" because b is a hex digit and would be taken into
    // the escape.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE3\x81\x8A \xF0\x9F\x8D\xB1", "caf\xC3\xA9 \xE3\x81\x8A \xF0\x9F\x8D\xB1"},
        {"a\xFF"
         "b",
         "a" + kReplacement + "b"},
        {"\xC0\xAF", kReplacement + kReplacement},                     // an overlong "/"
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate
        {"\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},  // past U+10FFFF
        {"cut \xE3\x81", "cut " + kReplacement + kReplacement},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
    std::string text = "{\"a\": \"x\xFFy\", \"b\": 2}";
    EXPECT_FALSE(ParseJson(text)) << "readers that do not ask for repairs stay strict";
    bool repaired = false;
    // Passing the third argument is what asks for repair. Only the damaged text changes; the
    // neighbouring member b keeps its value.
    auto j = ParseJson(text, nullptr, &repaired);
    ASSERT_TRUE(j);
    EXPECT_TRUE(repaired);
    EXPECT_EQ((*j)["a"], "x" + kReplacement + "y");
    EXPECT_EQ((*j)["b"], 2);
    // The flag is still true from the call before, so this shows that ParseJson resets it when
    // nothing needed repair.
    ASSERT_TRUE(ParseJson("{\"a\": 1}", nullptr, &repaired));
    EXPECT_FALSE(repaired);

    // A folder's name from outside is written, never thrown over.
    Json outside = {{"dataDir", "/tmp/\xFF"}};
    // The library's dump throws by default on bytes that are not UTF-8, so JsonText has to replace
    // them while writing.
    EXPECT_EQ(JsonText(outside), "{\"dataDir\":\"/tmp/" + kReplacement + "\"}");
}

TEST(Json, TextsOfANamedMemberAreGatheredWhereverTheyStand) {
    // The same document as it stands and after a byte order mark, which only the library's
    // parser takes: both ways gather the same texts.
    const std::string document =
        "{\"sprite\": \"a\", \"children\": [{\"sprite\": \"b\", \"x\": {\"sprite\": 3}},"
        " {\"spriteName\": \"c\", \"list\": [{\"sprite\": \"d\"}]}]}";
    for (const std::string& text : {document, "\xEF\xBB\xBF" + document}) {
        // The first field is the member name to look for, the second collects what is found. Of
        // the members in the document, "sprite": 3 is left out because it is not a text, and
        // "spriteName" because the whole name must match.
        MemberTexts sprites{"sprite", {}};
        auto read = ParseJson(text, sprites);
        ASSERT_TRUE(read) << text;
        EXPECT_TRUE(SameValue(*read, Json::parse(document))) << text;
        // Sorted because the order of gathering is not part of what is promised.
        std::sort(sprites.found.begin(), sprites.found.end());
        EXPECT_EQ(sprites.found, (std::vector<std::string>{"a", "b", "d"})) << text;
    }
    MemberTexts none{"sprite", {}};
    // The text "a" is complete before the input breaks off, so whatever was gathered up to the
    // fault must not reach the caller.
    EXPECT_FALSE(ParseJson("{\"sprite\": \"a\", ", none));
    EXPECT_TRUE(none.found.empty()) << "a text that is not JSON gathers nothing";
}

}  // namespace
}  // namespace kb
