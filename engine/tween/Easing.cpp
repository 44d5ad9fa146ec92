/*
 * Turns an elapsed fraction into an eased one through a single switch, and looks curve names up in
 * both directions through a single table. Evaluate cleans its input before the switch, so the
 * formulas can count on a fraction from 0 to 1 and a positive period. The bounce and elastic
 * curves have helpers of their own, and their in-out forms are joined from two half-size curves
 * that meet at 0.5. Nothing here keeps state between calls.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas of equal steepness, each shifted to its own stretch of time and raised so that
// neighbours meet at 1. For t = 0.5 the second one applies: t becomes about -0.045, and the result
// is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    // This is d squared, which makes the first arc reach exactly 1 at t = 1 / d; changing one
    // without the other breaks the joins.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude a (at least 1) and period p as a fraction of the duration.
float InElastic(float t, float a, float p) {
    // The formula leaves a small remainder at t = 0, so both ends are returned exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The phase shift makes the sine equal 1 / a at the end, so that amplitude times sine lands on
    // 1. Amplitudes up to 1 take a quarter period instead, because asin has no result for
    // arguments above 1.
    const float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
    const float amp = a < 1 ? 1 : a;
    const float u = t - 1;
    return -(amp * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
    const float amp = a < 1 ? 1 : a;
    // The sine term starts at -1, so adding 1 begins the curve at 0; the swings around 1 then
    // shrink to about a thousandth of the amplitude.
    return amp * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The in-out curve uses a longer period, as the classic formulas do.
    const float pp = p * 1.5f;
    // Each half runs a one-sided curve at double speed and half height; the default period of 0.3
    // becomes 0.45 in both.
    if (t < 0.5f) return 0.5f * InElastic(t * 2, a, pp);
    return 0.5f * OutElastic(t * 2 - 1, a, pp) + 0.5f;
}

// Serves both Name and TryParse, so a new curve needs a row here and a larger array size as well
// as a case in Evaluate.
constexpr std::array<std::pair<Ease, std::string_view>, 32> kNames{{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float s, float period) {
    // NaN has to go first: it fails both comparisons of the clamp below and would pass straight
    // through.
    if (std::isnan(t)) t = 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float p = period > 0 ? period : 0.3f;
    // Resolve has already replaced Unset with the default curve, so the Unset label is not
    // reached.
    switch (Resolve(ease)) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            // The second half is the first turned about the midpoint: t = 0.25 gives 0.125 and t =
            // 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // Runs from -1 to 0 over the second half; t = 0.75 gives u = -0.5 and a result of
            // 0.9375.
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo:
            // The power is still 2^-10 at t = 0, so the start is forced to 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // The clamp above keeps the root's argument from going negative, which would give NaN.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic:
            return InElastic(t, s, p);
        case Ease::OutElastic:
            return OutElastic(t, s, p);
        case Ease::InOutElastic:
            return InOutElastic(t, s, p);
        case Ease::InBack:
            // Negative until t reaches s / (s + 1): with the default overshoot, t = 0.5 gives
            // about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            return OutBack(t, s);
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot too. With the
            // default s the enlarged value dips to about 0.2, halved to 0.1, the same depth as
            // InBack.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * u * u * ((s2 + 1) * u - s2);
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce:
            // OutBounce reversed in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the listed enumerators, which then eases linearly.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [e, name] : kNames)
        if (e == ease) return name;
    return "Unset";
}

// Needs an exact match, including case; on failure out keeps its old value.
bool Easing::TryParse(std::string_view name, Ease& out) {
    for (const auto& [e, n] : kNames) {
        if (n == name) {
            out = e;
            return true;
        }
    }
    return false;
}

}  // namespace engine
