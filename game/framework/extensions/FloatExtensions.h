#pragma once

#include <string>

namespace engine {
class Culture;
}

namespace com::zelk::extensions::floats {

class FloatExtensions {
public:
    static float Clamp(float value, float min, float max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Abs(float value);
    static float Floor(float value);
    static float Ceil(float value);
    // Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static float Round(float value);
    // Rounded in double precision to `decimals` places (0 to 15), halves to even.
    static float RoundTo(float value, int decimals);
    static float LerpTo(float from, float to, float t);
    // Unclamped; a zero input range gives infinities or NaN.
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax);
    static bool Approximately(float a, float b, float tolerance = 0.0001f);
    static float RandomBetween(float min, float max);
    static bool Chance(float percent);
    static float Normalize(float value, float min, float max);
    static bool InRange(float value, float min, float max) { return value >= min && value <= max; }
    static bool InExclusiveRange(float value, float min, float max) { return value > min && value < max; }
    static float Snap(float value, float step);

    // Shortened with K, M or B and at most one decimal ("1.5K"); below 1000 the whole number. An amount
    // that rounds up to 1000 of a unit takes the next unit ("1M", not "1000K").
    static std::string ToMoneyString(float value);
    static std::string ToMoneyString(float value, const engine::Culture& culture);
    // Minutes and seconds of the whole seconds ("10:00", "100:00").
    static std::string ToTimeMMSS(float seconds);
};

}  // namespace com::zelk::extensions::floats
