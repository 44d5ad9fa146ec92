/*
 * Supplies the arithmetic a tween needs on each value type. A curve uses Add to turn a relative
 * end into an absolute one, Sub to get the change from start to end, At to get the value at a
 * factor, and Distance to measure that change. kSupported decides which types compile, and
 * kDiscrete tells the curve to skip a value that repeats the last one.
 */
#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// How a value type is tweened: start + change x factor, and the distance a speed-based tween covers.
// Specialise it to tween another type with `Tweens::To`.
template <typename T>
struct TweenTraits {
    // A type without its own specialisation gets this flag alone, which trips the static_assert in
    // ValueTweenCore with a readable message.
    static constexpr bool kSupported = false;
};

template <>
struct TweenTraits<float> {
    static constexpr bool kSupported = true;
    static constexpr bool kDiscrete = false;
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    // The double factor makes the sum run in double, narrowed once at the end. Nothing is clamped:
    // start 0, change 10 and factor 1.1 give 11.
    static float At(float start, float change, double factor) {
        return static_cast<float>(start + change * factor);
    }
    static double Distance(float change) { return std::fabs(change); }
};

template <>
struct TweenTraits<double> {
    static constexpr bool kSupported = true;
    static constexpr bool kDiscrete = false;
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double At(double start, double change, double factor) { return start + change * factor; }
    static double Distance(double change) { return std::fabs(change); }
};

// Whole numbers: the value is rounded to the nearest integer (saturating), and the setter runs only
// when that integer changes.
template <>
struct TweenTraits<int> {
    static constexpr bool kSupported = true;
    static constexpr bool kDiscrete = true;
    // Two ints add exactly in double, so the sum cannot overflow before it is clamped.
    static int Add(int a, int b) { return Mathf::ToIntClamped(static_cast<double>(a) + b); }
    static int Sub(int a, int b) { return Mathf::ToIntClamped(static_cast<double>(a) - b); }
    // From 0 with change 10, factor 0.26 gives 2.6 and so 3. In the default rounding mode exact
    // halves go to the even neighbour, so 2.5 becomes 2.
    static int At(int start, int change, double factor) {
        return Mathf::ToIntClamped(
            std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * factor));
    }
    // Widened before fabs, since the lowest int has no positive counterpart in int.
    static double Distance(int change) { return std::fabs(static_cast<double>(change)); }
};

template <>
struct TweenTraits<Vector2> {
    static constexpr bool kSupported = true;
    static constexpr bool kDiscrete = false;
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 At(Vector2 start, Vector2 change, double factor) {
        return start + change * static_cast<float>(factor);
    }
    static double Distance(Vector2 change) { return change.Magnitude(); }
};

template <>
struct TweenTraits<Vector3> {
    static constexpr bool kSupported = true;
    static constexpr bool kDiscrete = false;
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 At(Vector3 start, Vector3 change, double factor) {
        return start + change * static_cast<float>(factor);
    }
    static double Distance(Vector3 change) { return change.Magnitude(); }
};

template <>
struct TweenTraits<Color> {
    static constexpr bool kSupported = true;
    static constexpr bool kDiscrete = false;
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    // Channels may go negative here, as this is a change and not a colour to show: 0.2 minus 0.8
    // is -0.6.
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color At(Color start, Color change, double factor) {
        const float f = static_cast<float>(factor);
        return {start.r + change.r * f, start.g + change.g * f, start.b + change.b * f,
                start.a + change.a * f};
    }
    // Alpha weighs as much as the other channels: a pure fade from 1 to 0 covers 1, while black to
    // white at equal alpha covers about 1.73.
    static double Distance(Color change) {
        return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b +
                         change.a * change.a);
    }
};

}  // namespace engine
