/*
 * Pins down the number helpers with tables of inputs and expected results: money labels, clock
 * texts, ordinals, wrapping, clamping, random draws and float rounding. Most tests walk a local
 * table of cases and call one static helper per row, with a trace naming the row that failed. Many
 * rows sit at the limits of int and long long, where a plain sum or negation would overflow. The
 * integer and float versions differ in places, such as the number of decimals in a money label, so
 * each has its own table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Culture.h"
#include "game/framework/extensions/BooleanExtensions.h"
#include "game/framework/extensions/FloatExtensions.h"
#include "game/framework/extensions/IntExtensions.h"
#include "tests/support/EngineTest.h"

using com::zelk::extensions::booleans::BooleanExtensions;
using com::zelk::extensions::floats::FloatExtensions;
using com::zelk::extensions::ints::IntExtensions;

namespace {

class NumberExtensionsTest : public testing_support::EngineTest {};

TEST_F(NumberExtensionsTest, UnitsTableLargestFirst) {
    const auto& units = IntExtensions::Units();
    const char* suffixes[] = {"Qi", "Qa", "T", "B", "M", "K"};
    // The exponent falls by three per row: 18 for Qi at index 0, down to 3 for K at index 5. The
    // loop runs to the size of the table, so a new unit needs its suffix in the array above, in
    // the same place.
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_STREQ(units[i].suffix, suffixes[i]);
        EXPECT_DOUBLE_EQ(units[i].value, std::pow(10.0, 18 - 3 * static_cast<int>(i)));
    }
}

TEST_F(NumberExtensionsTest, MoneyStringDefaultFormat) {
    struct Case {
        long long value;
        const char* expected;
    };
    // An amount from 1000 up is divided by its unit and rounded to two decimals, and trailing
    // zeros are dropped: 1234 is 1.234 and reads 1.23K, while 1004 is 1.004 and reads 1K. Rounding
    // can reach the next unit, as 999999999 does: 999.999999M rounds to 1000 and becomes 1B.
    // LLONG_MIN has no positive counterpart in long long, so its row would catch a helper that
    // negates first.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1234, "1.23K"},
        {1004, "1K"},
        {1005, "1.01K"},  // halves round away from zero
        {1015, "1.02K"},
        {999994, "999.99K"},
        {999995, "1M"},  // would read "1000K": a coin label steps up to the next unit
        {999999, "1M"},
        {1000000, "1M"},
        {2147483647, "2.15B"},
        {999999999, "1B"},
        {1000000000000000, "1Qa"},
        {999999999999999999, "1Qi"},
        {LLONG_MAX, "9.22Qi"},
        {-5000, "-5000"},  // negative amounts are never shortened
        {-1, "-1"},
        {LLONG_MIN, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IntExtensions::ToMoneyString(c.value), c.expected);
    }
    EXPECT_EQ(IntExtensions::ToMoneyString(1500), "1.5K");
    EXPECT_EQ(IntExtensions::ToMoneyString(INT_MIN), "-2147483648");
}

TEST_F(NumberExtensionsTest, MoneyStringFixedDecimalsAndCultures) {
    struct Case {
        long long value;
        const char* expected;
    };
    // With fixed decimals a shortened amount keeps both places, so 1500 reads 1.50K and not 1.5K.
    // Amounts below 1000 have no unit and stay whole: 999 does not become 999.00.
    const Case fixed[] = {{1500, "1.50K"},   {999, "999"}, {1000, "1.00K"},
                          {999999, "1.00M"}, {0, "0"},     {123456789, "123.46M"}};
    for (const auto& c : fixed) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IntExtensions::ToMoneyString(c.value, true), c.expected);
    }
    // A culture with a comma for decimals and the Unicode minus sign, three bytes in UTF-8, in
    // place of the ASCII hyphen.
    engine::Culture::SetCurrent(engine::Culture("vi-VN", ",", ".", "\xE2\x88\x92"));
    EXPECT_EQ(IntExtensions::ToMoneyString(1500), "1,5K");
    EXPECT_EQ(IntExtensions::ToMoneyString(1500, true), "1,50K");
    // The amount is not shortened but still takes its minus sign from the culture, and no group
    // separator is put in. The literal is split because a hex escape runs on through every hex
    // digit after it, so a 5 right behind it would join the escape.
    EXPECT_EQ(IntExtensions::ToMoneyString(-5000),
              "\xE2\x88\x92"
              "5000");
    // An explicit culture wins over the current one.
    EXPECT_EQ(IntExtensions::ToMoneyString(2500, false, engine::Culture::Invariant()), "2.5K");
}

TEST_F(NumberExtensionsTest, FloatMoneyString) {
    struct Case {
        float value;
        const char* expected;
    };
    // Floats get one decimal: 1250 is 1.25 and reads 1.3K. B is the largest unit here, so 5e12
    // reads 5000B where the integer version would go on to T. 999960000 is 999.96M, which rounds
    // to 1000.0 and steps up to 1B.
    const Case cases[] = {
        {0, "0"},         {999, "999"},     {999.4f, "999"},  {1500, "1.5K"},
        {1250, "1.3K"},   {1234, "1.2K"},   {999999, "1M"},   {1000000, "1M"},
        {2.5e9f, "2.5B"}, {5e12f, "5000B"}, {-5000, "-5000"}, {999960000.0f, "1B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatExtensions::ToMoneyString(c.value), c.expected);
    }
    EXPECT_EQ(FloatExtensions::ToMoneyString(1500, engine::Culture("fr-FR", ",", " ")), "1,5K");
}

TEST_F(NumberExtensionsTest, TimeTexts) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // Fractions of a second are rounded down, so 59.9 shows 59 and -0.5 becomes -1. Minutes are
    // not split into hours: 6000 seconds are 100 minutes. Infinity is held at INT_MAX seconds, and
    // 2147483647 is 35791394 minutes and 7 seconds.
    const Case cases[] = {
        {0, "00:00"},
        {59.9f, "00:59"},
        {600, "10:00"},
        {6000, "100:00"},
        {61.5f, "01:01"},
        {std::nanf(""), "00:00"},  // a broken timer shows zero rather than garbage
        {std::numeric_limits<float>::infinity(), "35791394:07"},
        {-0.5f, "00:-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatExtensions::ToTimeMMSS(c.seconds), c.expected);
    }
    EXPECT_EQ(IntExtensions::ToTimeMMSS(125), "02:05");
    // 3661 is one hour, one minute and one second. Hours do not roll over into days, so 360000
    // seconds read as 100 hours.
    EXPECT_EQ(IntExtensions::ToTimeHHMMSS(3661), "01:01:01");
    EXPECT_EQ(IntExtensions::ToTimeHHMMSS(360000), "100:00:00");
    EXPECT_EQ(IntExtensions::ToTimeMSFriendly(125), "2m 5s");
    // The minutes are written even when they are zero.
    EXPECT_EQ(IntExtensions::ToTimeMSFriendly(59), "0m 59s");
}

TEST_F(NumberExtensionsTest, Ordinals) {
    struct Case {
        int number;
        const char* expected;
    };
    // The last digit picks the ending, except that 11, 12 and 13 take th. That exception looks at
    // the last two digits, so it holds for 111 and 112 too, while 101 takes st. Zero and negative
    // numbers get no ending.
    const Case cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},   {11, "11th"},
                          {12, "12th"},   {13, "13th"},   {21, "21st"}, {22, "22nd"}, {111, "111th"},
                          {112, "112th"}, {101, "101st"}, {0, "0"},     {-3, "-3"}};
    for (const auto& c : cases) EXPECT_EQ(IntExtensions::ToOrdinal(c.number), c.expected);
}

TEST_F(NumberExtensionsTest, WrapAndLoops) {
    struct Case {
        // One struct serves three tables: a and b are the lowest and highest value for Wrap, but
        // the step and the modulus for the two loop helpers.
        int value, a, b, expected;
    };
    // Both ends belong to the range, so 0..9 holds ten values: 12 wraps to 2, and -11 plus 20
    // gives 9. A range whose end lies below its start gives the start. The full int range holds
    // 2^32 values, a count that does not fit in an int, and must return the value unchanged.
    const Case wraps[] = {{-1, 0, 9, 9},
                          {12, 0, 9, 2},
                          {10, 0, 9, 0},
                          {5, 3, 2, 3},
                          {-7, 3, 2, 3},
                          {-11, 0, 9, 9},
                          {INT_MAX, 0, 9, 7},
                          {INT_MIN, INT_MIN, INT_MAX, INT_MIN},
                          {INT_MAX, INT_MIN, INT_MAX, INT_MAX},
                          {0, INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& c : wraps) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.a) + ".." + std::to_string(c.b));
        EXPECT_EQ(IntExtensions::Wrap(c.value, c.a, c.b), c.expected);
    }
    // value, step, modulus.
    const Case increase[] = {{2, 1, 3, 0},        {0, 4, 3, 1}, {-5, 1, 3, -1},
                             {INT_MAX, 1, 10, 8}, {5, 1, 0, 0}, {INT_MAX, INT_MAX, INT_MAX, 0},
                             {3, 1, -4, 0}};
    for (const auto& c : increase) {
        SCOPED_TRACE("increase " + std::to_string(c.value) + " by " + std::to_string(c.a) + " mod " +
                     std::to_string(c.b));
        EXPECT_EQ(IntExtensions::IncreaseLoop(c.value, c.a, c.b), c.expected);
    }
    // Going down, a negative remainder is lifted into the range: 0 - 1 is -1, and adding 3 gives
    // 2. INT_MIN - 1 leaves -9 by 10 and so gives 1. In the last row the difference is
    // -4294967295, one below -2 times INT_MAX, which gives INT_MAX - 1.
    const Case decrease[] = {{0, 1, 3, 2},
                             {2, 5, 3, 0},
                             {INT_MIN, 1, 10, 1},
                             {5, 1, 0, 0},
                             {INT_MIN, INT_MAX, INT_MAX, INT_MAX - 1}};
    for (const auto& c : decrease) {
        SCOPED_TRACE("decrease " + std::to_string(c.value) + " by " + std::to_string(c.a) + " mod " +
                     std::to_string(c.b));
        EXPECT_EQ(IntExtensions::DecreaseLoop(c.value, c.a, c.b), c.expected);
    }
}

TEST_F(NumberExtensionsTest, ClampsRangesAndBits) {
    EXPECT_EQ(IntExtensions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(IntExtensions::Clamp(-5, 0, 3), 0);
    // The true sum lies outside int, so it must be limited before it is narrowed; a wrapped sum
    // would land at the other end of the range.
    EXPECT_EQ(IntExtensions::AddClamped(INT_MAX, 1, 0, INT_MAX), INT_MAX);
    EXPECT_EQ(IntExtensions::AddClamped(INT_MIN, -1, INT_MIN, 0), INT_MIN);
    EXPECT_EQ(IntExtensions::AddClamped(5, -2, 0, 10), 3);
    // In C++ -3 % 2 is -1, so a test for a remainder of exactly 1 would miss negative odd numbers.
    EXPECT_TRUE(IntExtensions::IsOdd(-3));
    EXPECT_TRUE(IntExtensions::IsEven(-4));
    EXPECT_TRUE(IntExtensions::IsEven(0));
    EXPECT_TRUE(IntExtensions::ToBool(-1));
    EXPECT_FALSE(IntExtensions::ToBool(0));
    // InRange accepts its ends; InExclusiveRange refuses them.
    EXPECT_TRUE(IntExtensions::InRange(3, 3, 5));
    EXPECT_FALSE(IntExtensions::InExclusiveRange(3, 3, 5));
    EXPECT_EQ(BooleanExtensions::ToInt(true), 1);
    EXPECT_EQ(BooleanExtensions::ToInt(false), 0);
}

TEST_F(NumberExtensionsTest, RandomIntegersStayInTheirBounds) {
    bool sawMin = false, sawMax = false;
    // Both ends can be drawn. With three roughly equally likely values, 400 draws that miss one of
    // them are practically impossible, so the check for sawMin and sawMax does not fail by chance.
    for (int i = 0; i < 400; ++i) {
        const int v = IntExtensions::RandomBetween(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawMin |= v == 1;
        sawMax |= v == 3;
        // The top end is included even at INT_MAX, where adding one to make an exclusive bound
        // would overflow. No upper check is needed, as an int cannot exceed it.
        const int top = IntExtensions::RandomBetween(INT_MAX - 1, INT_MAX);
        ASSERT_GE(top, INT_MAX - 1);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(IntExtensions::RandomBetween(5, 5), 5);
    // Bounds in the wrong order give the first one.
    EXPECT_EQ(IntExtensions::RandomBetween(7, 2), 7);
    // Counts wrong outcomes: a hit at 0 percent or a miss at 100 percent. The total must therefore
    // stay 0.
    int chances = 0;
    for (int i = 0; i < 200; ++i) chances += IntExtensions::Chance(0) ? 1 : 0;
    for (int i = 0; i < 200; ++i) chances += IntExtensions::Chance(100) ? 0 : 1;
    EXPECT_EQ(chances, 0);
}

TEST_F(NumberExtensionsTest, FloatRoundingHalvesToEven) {
    struct Case {
        float value, expected;
    };
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, unlike the money labels, which round
    // them away from zero.
    const Case rounds[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {-2.6f, -3}};
    for (const auto& c : rounds) EXPECT_EQ(FloatExtensions::Round(c.value), c.expected) << c.value;
    // 0.125 and 0.375 are exact in binary, so they are true halves at two decimals: 12.5 goes to
    // 12 and 37.5 to 38.
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(1.23456f, 3), 1.235f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(2.5f, -1), 2.0f);  // decimals held to 0..15
    // The value is counted in steps and that count is rounded: 12.5 / 5 is 2.5, which goes to 2
    // and gives 10, while 17.5 / 5 is 3.5 and gives 20. A step of 0 leaves the value as it is.
    EXPECT_FLOAT_EQ(FloatExtensions::Snap(12.5f, 5), 10.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Snap(17.5f, 5), 20.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Snap(3.3f, 0), 3.3f);
}

TEST_F(NumberExtensionsTest, FloatHelpers) {
    // The fraction is limited to 1, so 2 stops at the target instead of running past it to 20.
    EXPECT_FLOAT_EQ(FloatExtensions::LerpTo(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(FloatExtensions::LerpTo(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(5, 0, 10, 100, 200), 150);
    // Remap does not limit its result: 20 is twice the source range and gives 2. An empty source
    // range divides by zero and gives infinity. Normalize limits to 0..1 and answers 0 for an
    // empty range.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(20, 0, 10, 0, 1), 2);
    EXPECT_TRUE(std::isinf(FloatExtensions::Remap(1, 3, 3, 0, 1)));
    EXPECT_FLOAT_EQ(FloatExtensions::Normalize(5, 3, 3), 0);
    EXPECT_FLOAT_EQ(FloatExtensions::Normalize(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(FloatExtensions::Normalize(20, 0, 10), 1);
    EXPECT_TRUE(FloatExtensions::Approximately(1.0f, 1.00005f));
    // The tolerance is set just below the difference of about 0.0001, so the pair falls outside
    // it.
    EXPECT_FALSE(FloatExtensions::Approximately(1.0f, 1.0001f, 0.0001f - 1e-9f));
    EXPECT_FLOAT_EQ(FloatExtensions::Clamp01(-1), 0);
    EXPECT_FLOAT_EQ(FloatExtensions::Abs(-2), 2);
    EXPECT_FLOAT_EQ(FloatExtensions::Floor(-1.5f), -2);
    EXPECT_FLOAT_EQ(FloatExtensions::Ceil(1.2f), 2);
    EXPECT_TRUE(FloatExtensions::InRange(1, 1, 2));
    EXPECT_FALSE(FloatExtensions::InExclusiveRange(1, 1, 2));
    for (int i = 0; i < 100; ++i) {
        const float r = FloatExtensions::RandomBetween(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 3);
        ASSERT_FALSE(FloatExtensions::Chance(0));
    }
}

}  // namespace
