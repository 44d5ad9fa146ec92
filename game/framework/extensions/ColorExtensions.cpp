/*
 * Builds new colours channel by channel from arguments taken by value, so the caller's colour is
 * left untouched. The functions keep no state of their own; RandomColor alone has an effect
 * outside, advancing the engine's shared random generator.
 */
#include "game/framework/extensions/ColorExtensions.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace com::zelk::extensions::colors {

using engine::Mathf;

engine::Color ColorExtensions::Brighten(Color c, float amount) {
    return {Mathf::Clamp01(c.r + amount), Mathf::Clamp01(c.g + amount), Mathf::Clamp01(c.b + amount), c.a};
}

engine::Color ColorExtensions::Darken(Color c, float amount) {
    return {Mathf::Clamp01(c.r - amount), Mathf::Clamp01(c.g - amount), Mathf::Clamp01(c.b - amount), c.a};
}

engine::Color ColorExtensions::ToGray(Color c) {
    // The weights add up to 1, so white stays white, while pure green becomes 0.587.
    const float gray = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {gray, gray, gray, c.a};
}

engine::Color ColorExtensions::FromHSV(float h, float s, float v, float a) {
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = a;
    return c;
}

bool ColorExtensions::Approximately(Color c1, Color c2, float tolerance) {
    // The comparison is strict, so a tolerance of 0 rejects even identical colours.
    return std::fabs(c1.r - c2.r) < tolerance && std::fabs(c1.g - c2.g) < tolerance &&
           std::fabs(c1.b - c2.b) < tolerance && std::fabs(c1.a - c2.a) < tolerance;
}

engine::Color ColorExtensions::RandomColor(bool includeAlpha) {
    const float r = engine::Random::Value();
    const float g = engine::Random::Value();
    const float b = engine::Random::Value();
    // Opaque colours use three draws instead of four, which shifts the random numbers that later
    // callers get.
    const float a = includeAlpha ? engine::Random::Value() : 1.0f;
    return {r, g, b, a};
}

}  // namespace com::zelk::extensions::colors
