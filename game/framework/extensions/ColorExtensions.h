#pragma once

#include "engine/math/Color.h"

namespace com::zelk::extensions::colors {

// Channel helpers on colours (red, green, blue, alpha as floats).
class ColorExtensions {
public:
    using Color = engine::Color;

    static Color WithR(Color c, float r) { return {r, c.g, c.b, c.a}; }
    static Color WithG(Color c, float g) { return {c.r, g, c.b, c.a}; }
    static Color WithB(Color c, float b) { return {c.r, c.g, b, c.a}; }
    static Color WithA(Color c, float a) { return {c.r, c.g, c.b, a}; }
    static Color SetAlpha(Color c, float alpha) { return WithA(c, alpha); }
    // Red, green and blue raised or lowered by amount, each clamped to [0, 1]; alpha kept.
    static Color Brighten(Color c, float amount);
    static Color Darken(Color c, float amount);
    static Color Multiply(Color c, Color other) { return c * other; }
    // Red, green and blue times factor, unclamped; alpha kept.
    static Color Multiply(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
    static Color Blend(Color from, Color to, float t) { return Color::Lerp(from, to, t); }
    static Color ToGray(Color c);
    static void ToHSV(Color c, float& h, float& s, float& v) { Color::RGBToHSV(c, h, s, v); }
    static Color FromHSV(float h, float s, float v, float a = 1);
    static bool Approximately(Color c1, Color c2, float tolerance = 0.01f);
    // Red, green, blue drawn in that order from the engine's random generator, then alpha if asked.
    static Color RandomColor(bool includeAlpha = false);
};

}  // namespace com::zelk::extensions::colors
