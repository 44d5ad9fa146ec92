/*
 * Scalar helpers for clamping, blending, angles and rounding, all static and without state. The
 * blends build on Clamp01, PingPong on Repeat, and the three integer roundings on ToIntClamped.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1e-6f;

    // The upper bound is applied last, so it wins if lo is above hi. NaN passes through.
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends return 0 instead of dividing by zero; a may be greater than b.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // fmod keeps the result within one turn, so a single correction is enough: 350 to 10 gives
        // -340, then 20.
        float d = std::fmod(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }
    // Rounding down rather than toward zero keeps negative input in range: Repeat(-1, 6) is 5.
    static float Repeat(float t, float length) { return length == 0 ? 0 : t - std::floor(t / length) * length; }
    static float PingPong(float t, float length) {
        // One period goes up and back: t = 7 with length 5 gives 5 - |7 - 5| = 3.
        float r = Repeat(t, length * 2.0f);
        return length - std::fabs(r - length);
    }
    // Safe float-to-int: NaN reads as 0, out-of-range values saturate.
    static int ToIntClamped(double v) {
        if (std::isnan(v)) return 0;
        // The limits are tested before the cast because converting an out-of-range double to int
        // is undefined.
        if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    // In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return ToIntClamped(std::nearbyint(static_cast<double>(v))); }
    static int FloorToInt(float v) { return ToIntClamped(std::floor(static_cast<double>(v))); }
    static int CeilToInt(float v) { return ToIntClamped(std::ceil(static_cast<double>(v))); }
};

}  // namespace engine
