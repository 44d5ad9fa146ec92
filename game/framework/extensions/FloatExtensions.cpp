/*
 * Does float arithmetic, rounding, random draws and text formatting without keeping state. Round,
 * RoundTo and Snap share one half-to-even helper that works in double precision, and LerpTo and
 * Normalize limit their fraction through Clamp01. Money text is scaled by a unit table and written
 * in a given culture or the current one, while time text is floored to whole seconds and handed to
 * IntExtensions.
 */
#include "game/framework/extensions/FloatExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/framework/extensions/IntExtensions.h"

namespace com::zelk::extensions::floats {
namespace {

// An exact tie is halved, rounded and doubled, which lands on an even number: 2.5 gives 2 *
// round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
double RoundHalfEven(double x) {
    const double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

struct FloatUnit {
    double value;
    const char* suffix;
};
// Must stay in descending order, because ToMoneyString takes the first unit that fits and steps
// back one entry to promote.
constexpr FloatUnit kUnits[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "K"}};

}  // namespace

// NaN fails both comparisons and comes back unchanged.
float FloatExtensions::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float FloatExtensions::Abs(float value) {
    return std::fabs(value);
}
float FloatExtensions::Floor(float value) {
    return std::floor(value);
}
float FloatExtensions::Ceil(float value) {
    return std::ceil(value);
}

float FloatExtensions::Round(float value) {
    return static_cast<float>(RoundHalfEven(value));
}

float FloatExtensions::RoundTo(float value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    const double scaled = static_cast<double>(value) * scale;
    // Infinity and NaN cannot be rounded, so they are returned as they came.
    if (!std::isfinite(scaled)) return value;
    return static_cast<float>(RoundHalfEven(scaled) / scale);
}

float FloatExtensions::LerpTo(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

float FloatExtensions::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

bool FloatExtensions::Approximately(float a, float b, float tolerance) {
    return std::fabs(a - b) < tolerance;
}

float FloatExtensions::RandomBetween(float min, float max) {
    return engine::Random::Range(min, max);
}

bool FloatExtensions::Chance(float percent) {
    return engine::Random::Value() < percent / 100.0f;
}

float FloatExtensions::Normalize(float value, float min, float max) {
    // A range of almost no width would divide by about zero, so it yields 0.
    if (engine::Mathf::Approximately(max - min, 0.0f)) return 0.0f;
    return Clamp01((value - min) / (max - min));
}

float FloatExtensions::Snap(float value, float step) {
    // A zero step defines no grid and would divide by zero. Otherwise 12.5 with step 5 becomes
    // 2.5, rounds to 2 and returns 10.
    if (step == 0) return value;
    return Round(value / step) * step;
}

std::string FloatExtensions::ToMoneyString(float value) {
    return ToMoneyString(value, engine::Culture::Current());
}

std::string FloatExtensions::ToMoneyString(float value, const engine::Culture& culture) {
    const double v = value;
    for (size_t i = 0; i < std::size(kUnits); ++i) {
        // The negated test also skips NaN; negative amounts fail for each unit and end up in the
        // whole-number format below.
        if (!(v >= kUnits[i].value)) continue;
        size_t unit = i;
        // 999,999 reads "1000K" once rounded: say "1M" instead while a larger unit exists.
        double shown = 0;
        const auto& invariant = engine::Culture::Invariant();
        // The invariant culture both writes and reads the trial text, so the current culture's
        // separators cannot upset the check.
        if (unit > 0 &&
            invariant.TryParseDouble(invariant.FormatDecimal(v / kUnits[unit].value, 0, 1), shown) &&
            shown >= 1000)
            --unit;
        return culture.FormatDecimal(v / kUnits[unit].value, 0, 1) + kUnits[unit].suffix;
    }
    return culture.FormatDecimal(v, 0, 0);
}

std::string FloatExtensions::ToTimeMMSS(float seconds) {
    return ints::IntExtensions::ToTimeMMSS(engine::Mathf::FloorToInt(seconds));
}

}  // namespace com::zelk::extensions::floats
