/*
 * Does whole-number arithmetic, random draws and text formatting, widening to 64 bits wherever an
 * int sum, difference or range could overflow. The money overloads funnel into the one that takes
 * a culture, which scales the amount by the table from Units. The clock formats share D2 for
 * padding and sign, and use the current culture, as ToOrdinal does. No state is kept apart from
 * the constant unit table and the engine's random generator.
 */
#include "game/framework/extensions/IntExtensions.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Culture.h"
#include "engine/core/Random.h"

namespace com::zelk::extensions::ints {
namespace {

// Narrows to int by stopping at the limits instead of wrapping. DecreaseLoop can need this when
// maxExclusive is negative, since adding it to a negative remainder may pass INT_MIN.
int Saturate(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// "{0:D2}": at least two digits, the culture's minus sign before them.
std::string D2(long long v) {
    const auto& culture = engine::Culture::Current();
    // The digits are padded without their sign, so -5 becomes "-05". Callers pass values derived
    // from an int, so negating in 64 bits cannot overflow.
    std::string digits = engine::Culture::Invariant().FormatInteger(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(digits.begin(), 2 - digits.size(), '0');
    return v < 0 ? culture.NegativeSign() + digits : digits;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. ToMoneyString relies on the descending order.
const std::array<IntExtensions::Unit, 6>& IntExtensions::Units() {
    static const std::array<Unit, 6> units{{
        {1e18, "Qi"},
        {1e15, "Qa"},
        {1e12, "T"},
        {1e9, "B"},
        {1e6, "M"},
        {1e3, "K"},
    }};
    return units;
}

std::string IntExtensions::ToMoneyString(int value) {
    return ToMoneyString(static_cast<long long>(value), false);
}

std::string IntExtensions::ToMoneyString(long long value, bool fixedDecimals) {
    return ToMoneyString(value, fixedDecimals, engine::Culture::Current());
}

std::string IntExtensions::ToMoneyString(long long value, bool fixedDecimals,
                                         const engine::Culture& culture) {
    // Zero is "0" even with fixedDecimals, which affects only amounts that reach a unit.
    if (value == 0) return "0";
    const double number = static_cast<double>(value);
    const auto& units = Units();
    const int decimals = 2;
    const int minDecimals = fixedDecimals ? 2 : 0;
    for (size_t i = 0; i < units.size(); ++i) {
        // A negative amount is below every unit, so it runs through the loop to the plain integer
        // format.
        if (units[i].value > number) continue;
        size_t unit = i;
        // 999,999 would read "1000K" once rounded: a coin label says "1M".
        const auto& invariant = engine::Culture::Invariant();
        double shown = 0;
        // For 999,999 the K trial gives 999.999, which rounds to 1000, so the entry before it is
        // used and 0.999999 M reads "1M". 999,994 rounds to 999.99 and stays in K.
        if (unit > 0 &&
            invariant.TryParseDouble(invariant.FormatDecimal(number / units[unit].value, 0, decimals),
                                     shown) &&
            shown >= 1000)
            --unit;
        return culture.FormatDecimal(number / units[unit].value, minDecimals, decimals) + units[unit].suffix;
    }
    return culture.FormatInteger(value);
}

int IntExtensions::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int IntExtensions::Wrap(int value, int min, int max) {
    // In 64 bits: the full int range has 2^32 values.
    const long long range = static_cast<long long>(max) - min + 1;
    if (range <= 0) return min;
    // The inner remainder can be negative, so range is added and the remainder taken again.
    // Wrapping -1 into 0 to 4 gives -1, then 4, then 4.
    const long long offset = ((static_cast<long long>(value) - min) % range + range) % range;
    return static_cast<int>(offset + min);
}

int IntExtensions::RandomBetween(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    // The engine's upper bound is exclusive, hence the + 1.
    if (maxInclusive < INT_MAX) return engine::Random::Range(minInclusive, maxInclusive + 1);
    // With INT_MAX as the upper bound that + 1 would overflow, so an inclusive distribution draws
    // from the same engine generator.
    std::uniform_int_distribution<int> d(minInclusive, maxInclusive);
    return d(engine::Random::Generator());
}

bool IntExtensions::Chance(int percent) {
    // The draw is one of 0 to 99, so 0 percent never succeeds and 100 always does.
    return engine::Random::Range(0, 100) < percent;
}

std::string IntExtensions::ToOrdinal(int number) {
    const std::string text = engine::Culture::Current().FormatInteger(number);
    if (number <= 0) return text;
    // The last two digits are tested first because 11, 12 and 13 break the last-digit rule: 111 is
    // "111th", but 121 is "121st".
    switch (number % 100) {
        case 11:
        case 12:
        case 13:
            return text + "th";
        default:
            break;
    }
    switch (number % 10) {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
    }
}

int IntExtensions::AddClamped(int value, int delta, int min, int max) {
    const long long sum = static_cast<long long>(value) + delta;
    if (sum < min) return min;
    if (sum > max) return max;
    return static_cast<int>(sum);
}

int IntExtensions::IncreaseLoop(int value, int step, int maxExclusive) {
    // A remainder by zero is undefined, so this case has to leave first.
    if (maxExclusive == 0) return 0;
    return Saturate((static_cast<long long>(value) + step) % maxExclusive);
}

int IntExtensions::DecreaseLoop(int value, int step, int maxExclusive) {
    if (maxExclusive == 0) return 0;
    long long r = (static_cast<long long>(value) - step) % maxExclusive;
    // C++ remainders keep the sign of the dividend: 1 - 3 with a limit of 5 gives -2, which
    // becomes 3.
    if (r < 0) r += maxExclusive;
    return Saturate(r);
}

std::string IntExtensions::ToTimeMMSS(int totalSeconds) {
    const long long t = totalSeconds;
    return D2(t / 60) + ":" + D2(t % 60);
}

std::string IntExtensions::ToTimeHHMMSS(int totalSeconds) {
    const long long t = totalSeconds;
    // 3725 seconds split into 1 hour, 125 / 60 = 2 minutes and 5 seconds, giving "01:02:05".
    return D2(t / 3600) + ":" + D2((t % 3600) / 60) + ":" + D2(t % 60);
}

std::string IntExtensions::ToTimeMSFriendly(int totalSeconds) {
    const auto& culture = engine::Culture::Current();
    const long long t = totalSeconds;
    return culture.FormatInteger(t / 60) + "m " + culture.FormatInteger(t % 60) + "s";
}

}  // namespace com::zelk::extensions::ints
