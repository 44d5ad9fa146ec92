#pragma once

#include <array>
#include <string>

namespace engine {
class Culture;
}

namespace com::zelk::extensions::ints {

// Whole-number helpers. Division and remainder truncate toward zero, as the formulas below say.
class IntExtensions {
public:
    struct Unit {
        double value;
        const char* suffix;
    };
    // Largest first: Qi, Qa, T, B, M, K.
    static const std::array<Unit, 6>& Units();

    // Coin amounts: exactly ToMoneyString((long long)value, false).
    static std::string ToMoneyString(int value);
    // Shortened with the largest unit not above it: "0.##" ("1.5K", "2.15B"), or "F2" with fixedDecimals
    // ("1.50K"); 0 to 999 and every negative amount as the plain integer. Halves round away from zero
    // ("1.005K" would read 1.01K). An amount that rounds up to 1000 of a unit takes the next unit
    // (999,999 reads "1M", not "1000K"). Separators and minus sign are the culture's.
    static std::string ToMoneyString(long long value, bool fixedDecimals = false);
    static std::string ToMoneyString(long long value, bool fixedDecimals, const engine::Culture& culture);

    static int Clamp(int value, int min, int max);
    // Wraps both ways into [min, max]; min when the range is empty.
    static int Wrap(int value, int min, int max);
    // Engine random from minInclusive to maxInclusive (minInclusive when the range is empty).
    static int RandomBetween(int minInclusive, int maxInclusive);
    static bool Chance(int percent);
    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsOdd(int value) { return (value & 1) != 0; }
    static bool ToBool(int value) { return value != 0; }
    static bool InRange(int value, int minInclusive, int maxInclusive) {
        return value >= minInclusive && value <= maxInclusive;
    }
    static bool InExclusiveRange(int value, int minExclusive, int maxExclusive) {
        return value > minExclusive && value < maxExclusive;
    }
    // "1st", "2nd", "3rd", "4th", "11th", "21st"; 0 and negatives as plain text.
    static std::string ToOrdinal(int number);
    // value + delta clamped to [min, max], without overflowing on the way.
    static int AddClamped(int value, int delta, int min, int max);
    // (value + step) mod maxExclusive; 0 when maxExclusive is 0. Never overflows.
    static int IncreaseLoop(int value, int step, int maxExclusive);
    // (value - step) mod maxExclusive, plus maxExclusive when negative; 0 when maxExclusive is 0.
    static int DecreaseLoop(int value, int step, int maxExclusive);
    // "MM:SS", at least two digits each, minutes not capped.
    static std::string ToTimeMMSS(int totalSeconds);
    static std::string ToTimeHHMMSS(int totalSeconds);
    // "{m}m {s}s".
    static std::string ToTimeMSFriendly(int totalSeconds);
};

}  // namespace com::zelk::extensions::ints
