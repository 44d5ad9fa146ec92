/*
 * Checks the string helpers on literal inputs: cutting, trimming, case changes, parsing, rich text
 * tags, regular expressions and MD5. Larger groups run as tables of cases whose trace or message
 * names the failing input, and the rest are single expectations. Text outside ASCII is written as
 * UTF-8 byte escapes, so the results do not depend on the encoding of the source. The parsing test
 * also changes the current culture part way through, so the order of its checks matters.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Culture.h"
#include "game/framework/extensions/StringExtensions.h"
#include "tests/support/EngineTest.h"

using com::zelk::extensions::strings::StringExtensions;

namespace {

class StringExtensionsTest : public testing_support::EngineTest {};

// One character in three bytes, and the suffix Truncate adds when the caller gives none.
const char* const kEllipsis = "\xE2\x80\xA6";

TEST_F(StringExtensionsTest, TruncateCountsCharactersNotBytes) {
    struct Case {
        std::string text;
        int max;
        std::string expected;
    };
    // The suffix comes on top of the limit: "abcdef" cut to 3 gives four characters. Text that
    // fits gets no suffix, so "" at 0 stays empty, while "abc" at 0 or -1 leaves the suffix alone.
    const Case cases[] = {
        {"abcdef", 3, std::string("abc") + kEllipsis},
        {"abc", 3, "abc"},
        {"", 0, ""},
        {"h\xC3\xA9llo w\xC3\xB6rld", 4, std::string("h\xC3\xA9ll") + kEllipsis},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86", 3,
         std::string("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E") + kEllipsis},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1, std::string("\xF0\x9F\x98\x80") + kEllipsis},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2, "\xE6\x97\xA5\xE6\x9C\xAC"},  // 6 bytes but only 2 characters
        {"abc", 0, kEllipsis},
        {"abc", -1, kEllipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " to " + std::to_string(c.max));
        EXPECT_EQ(StringExtensions::Truncate(c.text, c.max), c.expected);
    }
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 2, "..."), "ab...");
}

TEST_F(StringExtensionsTest, TrimAndRemove) {
    EXPECT_EQ(StringExtensions::TrimStart("btn_play", "btn_"), "play");
    // One prefix is taken off per call, even when the rest begins with it again.
    EXPECT_EQ(StringExtensions::TrimStart("btn_btn_play", "btn_"), "btn_play");
    EXPECT_EQ(StringExtensions::TrimStart("play", "btn_"), "play");
    EXPECT_EQ(StringExtensions::TrimStart("play", ""), "play");
    EXPECT_EQ(StringExtensions::TrimEnd("icon.png", ".png"), "icon");
    // The text is shorter than the suffix and only matches its tail, so nothing is cut.
    EXPECT_EQ(StringExtensions::TrimEnd("png", ".png"), "png");
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the letters e and f would become part of the escapes before them.
    EXPECT_EQ(StringExtensions::RemoveWhitespace(" a b\tc\n d\xC2\xA0"
                                                 "e\xE3\x80\x80"
                                                 "f "),
              "abcdef");
    // Dot and underscore survive; the comma, the exclamation mark and the spaces go. In the next
    // check both bytes of the accented letter go, as letters outside ASCII are not kept.
    EXPECT_EQ(StringExtensions::RemoveSpecialCharacters("Hello, World! v1.2_3"), "HelloWorldv1.2_3");
    EXPECT_EQ(StringExtensions::RemoveSpecialCharacters("h\xC3\xA9llo"), "hllo");
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    // The cast gives the null pointer the type of a C string, so that overload is the one tested.
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t\xC2\xA0"));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" x "));
}

TEST_F(StringExtensionsTest, CaseHelpers) {
    EXPECT_EQ(StringExtensions::ToTitleCase("hELLO wORLD"), "Hello World");
    EXPECT_EQ(StringExtensions::ToTitleCase("\xC4\x91i h\xE1\xBB\x8D"
                                            "c"),
              "\xC4\x90i H\xE1\xBB\x8D"
              "c");
    // An apostrophe does not begin a new word but a hyphen does, and the letter after a leading
    // digit stays small.
    EXPECT_EQ(StringExtensions::ToTitleCase("don't stop-now 1st"), "Don't Stop-Now 1st");
    EXPECT_EQ(StringExtensions::Capitalize("\xC3\xA9lan vital"), "\xC3\x89lan vital");
    // Unlike ToTitleCase, this leaves everything after the first character as it was.
    EXPECT_EQ(StringExtensions::Capitalize("aBC"), "ABC");
    EXPECT_EQ(StringExtensions::Capitalize(""), "");
}

TEST_F(StringExtensionsTest, Parsing) {
    struct IntCase {
        const char* text;
        int expected;
    };
    // The fallback -1 marks a refusal. 2147483648 is one more than a 32-bit int can hold, so it is
    // refused instead of wrapping; spaces around a number are accepted.
    const IntCase ints[] = {{"42", 42},  {" -7 ", -7}, {"+3", 3}, {"2147483648", -1},
                            {"1.5", -1}, {"abc", -1},  {"", -1}};
    for (const auto& c : ints) EXPECT_EQ(StringExtensions::ToInt(c.text, -1), c.expected) << c.text;
    EXPECT_EQ(StringExtensions::ToInt("x"), 0);

    struct FloatCase {
        const char* text;
        float expected;
    };
    // 1e39 is above the largest float, about 3.4e38, and gives the fallback instead of infinity. A
    // comma is refused both as a decimal mark and between thousands.
    const FloatCase floats[] = {{"1.5", 1.5f}, {"-2e3", -2000}, {" .5 ", 0.5f}, {"1,5", -1},
                                {"1e39", -1},  {"1,000", -1},   {"", -1}};
    for (const auto& c : floats) EXPECT_FLOAT_EQ(StringExtensions::ToFloat(c.text, -1), c.expected) << c.text;

    // Whole numbers follow the current culture, floats always the invariant one.
    engine::Culture::SetCurrent(engine::Culture("x", ",", ".", "~"));
    EXPECT_EQ(StringExtensions::ToInt("~7"), -7);
    // Under this culture the minus sign is "~", so "-7" is no longer a number and the fallback 99
    // comes back.
    EXPECT_EQ(StringExtensions::ToInt("-7", 99), 99);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat("1,5", 9), 9);

    struct BoolCase {
        const char* text;
        bool expected;
    };
    // The word is matched without regard to case, but nothing is trimmed: " true" is false,
    // although the number parsers accept such spaces.
    const BoolCase bools[] = {{"true", true},   {"TRUE", true}, {"True", true},
                              {"1", true},      {"yes", false}, {"0", false},
                              {" true", false}, {"", false},    {"truee", false}};
    for (const auto& c : bools) EXPECT_EQ(StringExtensions::ToBool(c.text), c.expected) << c.text;
}

TEST_F(StringExtensionsTest, RichTextAndRegex) {
    EXPECT_EQ(StringExtensions::Color("Win", "#FF0000"), "<color=#FF0000>Win</color>");
    EXPECT_EQ(StringExtensions::Bold("x"), "<b>x</b>");
    EXPECT_EQ(StringExtensions::Italic("x"), "<i>x</i>");
    EXPECT_EQ(StringExtensions::Size("x", 40), "<size=40>x</size>");
    // A match anywhere in the text is enough; the pattern need not cover "level_" too.
    EXPECT_TRUE(StringExtensions::MatchRegex("level_12", "\\d+"));
    EXPECT_FALSE(StringExtensions::MatchRegex("level", "\\d+"));
    EXPECT_EQ(StringExtensions::ReplaceRegex("a1b22c", "\\d+", "#"), "a#b#c");
    EXPECT_EQ(StringExtensions::ReplaceRegex("john smith", "(\\w+) (\\w+)", "$2 $1"), "smith john");
    // A malformed pattern reaches the caller as an exception and is not reported as "no match".
    EXPECT_THROW(StringExtensions::MatchRegex("x", "("), std::regex_error);
}

TEST_F(StringExtensionsTest, Md5KnownDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // MD5 works on 64-byte blocks and adds at least one padding byte and an 8-byte length. 55 + 1
    // + 8 = 64 just fills one block, while 56 letters need a second, so these two lengths test the
    // edge of the padding.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtensions::ToMD5(c.text), c.digest) << c.text.size();
}

}  // namespace
