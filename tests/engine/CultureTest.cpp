/*
 * Checks number formatting and parsing with explicit separators, and UTF-8 helpers that work by
 * code point. A Culture carries its own decimal sign, group sign and minus, so the same value is
 * run through the invariant culture and a comma culture. Setting the current culture must leave
 * the C library's locale as it was. The UTF-8 tests need no engine state and write their text as
 * bytes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Utf8.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CultureTest : public testing_support::EngineTest {};

// The comma is its decimal sign and the point its group sign. Grouping plays no part in
// FormatDecimal: 999.999 gives "1000,00", not "1.000,00".
const Culture kComma("de-DE", ",", ".");

TEST_F(CultureTest, FormatDecimal) {
    // The value is rounded to maxDecimals, then trailing zeros are dropped down to minDecimals:
    // 1.5 with 0 to 2 is "1.5", with 2 to 2 it is "1.50".
    struct Case {
        double value;
        int minDecimals, maxDecimals;
        const char* point;
        const char* comma;
    };
    // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
    // "1"; rounding its written digits gives "1.01". 999.999 checks that a carry runs through to a
    // new leading digit, and 1e20 is too large for a 64-bit integer but must still be written in
    // full.
    const Case cases[] = {
        {1.5, 0, 2, "1.5", "1,5"},
        {1.5, 2, 2, "1.50", "1,50"},
        {1.234, 0, 2, "1.23", "1,23"},
        {1.005, 0, 2, "1.01", "1,01"},  // half away from zero on the written number
        {1.015, 0, 2, "1.02", "1,02"},
        {-1.005, 0, 2, "-1.01", "-1,01"},
        {0.25, 0, 1, "0.3", "0,3"},
        {999.999, 0, 2, "1000", "1000"},
        {999.999, 2, 2, "1000.00", "1000,00"},
        {2.0, 0, 2, "2", "2"},
        {-0.001, 0, 2, "0", "0"},  // no minus on a zero
        {12345678.0, 0, 0, "12345678", "12345678"},
        {0.5, 0, 0, "1", "1"},
        {1e20, 0, 1, "100000000000000000000", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(Culture::Invariant().FormatDecimal(c.value, c.minDecimals, c.maxDecimals), c.point);
        EXPECT_EQ(kComma.FormatDecimal(c.value, c.minDecimals, c.maxDecimals), c.comma);
    }
    EXPECT_EQ(Culture::Invariant().FormatDecimal(std::nan(""), 0, 2), "NaN");
    EXPECT_EQ(Culture::Invariant().FormatDecimal(-std::numeric_limits<double>::infinity(), 0, 2),
              "-Infinity");
    // The magnitude of this value is one more than the largest long long, so it cannot be made
    // positive in the same type before printing.
    EXPECT_EQ(Culture::Invariant().FormatInteger(std::numeric_limits<long long>::min()),
              "-9223372036854775808");
    const Culture minus("x", ".", ",", "\xE2\x88\x92");
    // The minus sign is text of any length, here three bytes. The expected literal is split
    // because a hex escape takes in all hex digits that follow, so "5000" would be read as part of
    // it.
    EXPECT_EQ(minus.FormatInteger(-5000),
              "\xE2\x88\x92"
              "5000");
    // Taken as a float, 0.1f needs one digit. Widened to double it would show as 0.10000000149.
    EXPECT_EQ(kComma.FormatShortest(0.1f), "0,1");
    EXPECT_EQ(Culture::Invariant().FormatShortest(-2.5), "-2.5");
}

TEST_F(CultureTest, ParseIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Spaces, tabs and newlines around the number are accepted, group signs and fractions are not.
    // One past either end of the range is a failure, not a wrapped value; the smallest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int.
    const Case cases[] = {
        {"42", true, 42},
        {"  -7 ", true, -7},
        {"+3", true, 3},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"1,000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"\t9\n", true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A marker that no case yields: a failed parse has to leave the output as it was.
        int v = -99;
        EXPECT_EQ(Culture::Invariant().TryParseInt(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : -99);
    }
}

TEST_F(CultureTest, ParseFloats) {
    struct Case {
        const char* text;
        const Culture* culture;
        bool ok;
        float value;
    };
    // At least one digit is needed before or after the decimal sign, and an exponent needs digits
    // too, so ".5" and "5." pass while "." and "1e" fail. 1e39 is above the largest float, about
    // 3.4e38, and fails instead of turning into infinity; only the full word gives that.
    const Case cases[] = {
        {"1.5", &Culture::Invariant(), true, 1.5f},
        {"1,5", &Culture::Invariant(), false, 0},
        {"1,5", &kComma, true, 1.5f},
        {" -2e3 ", &Culture::Invariant(), true, -2000.0f},
        {".5", &Culture::Invariant(), true, 0.5f},
        {"5.", &Culture::Invariant(), true, 5.0f},
        {"+1E-2", &Culture::Invariant(), true, 0.01f},
        {"1e39", &Culture::Invariant(), false, 0},
        {"1,000.5", &Culture::Invariant(), false, 0},
        {"e5", &Culture::Invariant(), false, 0},
        {"1e", &Culture::Invariant(), false, 0},
        {"", &Culture::Invariant(), false, 0},
        {".", &Culture::Invariant(), false, 0},
        {"0x10", &Culture::Invariant(), false, 0},
        {"infinity", &Culture::Invariant(), true, std::numeric_limits<float>::infinity()},
        {"inf", &Culture::Invariant(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float v = -99;
        EXPECT_EQ(c.culture->TryParseFloat(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value);
        }
    }
    float nan = 0;
    // Kept out of the table because NaN is not equal to itself and needs isnan.
    EXPECT_TRUE(Culture::Invariant().TryParseFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST_F(CultureTest, CurrentCultureIsSettableAndLeavesTheProcessLocaleAlone) {
    // With a null pointer setlocale only asks for the name. It is copied at once, since a later
    // call may reuse the returned buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(Culture::Current().DecimalSeparator(), ".");
    Culture::SetCurrent(kComma);
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    EXPECT_EQ(Culture::Current().FormatDecimal(2.5, 1, 1), "2,5");
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
    char buf[16];
    // printf takes its decimal sign from the C locale, so a point here shows that the comma
    // culture did not reach it.
    std::snprintf(buf, sizeof(buf), "%.1f", 2.5);
    EXPECT_STREQ(buf, "2.5");
}

TEST(Utf8Test, CountsAndCutsByCodePoint) {
    const std::string mixed = "h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";  // "héllo 日本 😀"
    // Five letters, a space, two characters, a space and one emoji make 10 code points in 18
    // bytes.
    EXPECT_EQ(Utf8::CodePointCount(mixed), 10u);
    // Two code points take three bytes. A cut after two bytes would split the accented letter.
    EXPECT_EQ(Utf8::Prefix(mixed, 2), "h\xC3\xA9");
    // A count beyond the end returns the whole text.
    EXPECT_EQ(Utf8::Prefix(mixed, 100), mixed);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(mixed)), mixed);
    // A broken sequence counts one replacement character per bad byte and is never split further.
    const std::string broken = "a\xE6\x97";
    // The letter counts once and each of the two bytes of the unfinished sequence once.
    EXPECT_EQ(Utf8::CodePointCount(broken), 3u);
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), std::u32string({0xFFFD, 0xFFFD}));  // overlong slash
}

TEST(Utf8Test, CaseMapping) {
    // Mapping goes beyond ASCII to accented Latin, Cyrillic and Greek letters, and leaves the
    // spaces alone.
    EXPECT_EQ(Utf8::ToUpper("abc \xC3\xA9\xC3\xA0 \xC4\x91 \xC6\xA1\xC6\xB0 \xE1\xBB\x87 \xD0\xB6 \xCF\x89"),
              "ABC \xC3\x89\xC3\x80 \xC4\x90 \xC6\xA0\xC6\xAF \xE1\xBB\x86 \xD0\x96 \xCE\xA9");
    // The last letter, a German sharp s, is already lower case and comes back unchanged.
    EXPECT_EQ(Utf8::ToLower("ABC \xC3\x89 \xC4\x90 \xC6\xAF \xE1\xBB\x86 \xD0\x96 \xCE\xA9 \xC3\x9F"),
              "abc \xC3\xA9 \xC4\x91 \xC6\xB0 \xE1\xBB\x87 \xD0\xB6 \xCF\x89 \xC3\x9F");
    // The no-break space and the wide ideographic space count as white space besides the ASCII
    // ones.
    EXPECT_TRUE(Utf8::IsWhiteSpace(0xA0));
    EXPECT_TRUE(Utf8::IsWhiteSpace(0x3000));
    EXPECT_FALSE(Utf8::IsWhiteSpace(U'x'));
}

}  // namespace
