/*
 * Stores a colour as four float channels and blends, tints and converts it. Nothing clamps on
 * construction, so channels may lie outside [0, 1]. The two HSV functions are inverse paths
 * through a hue circle of six sectors: one picks a sector from the strongest channel, the other
 * rebuilds the channels from it.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // A t outside [0, 1] extrapolates, so channels can leave the range of both ends.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value, each in [0, 1] for colours in [0, 1].
    static void RGBToHSV(Color c, float& h, float& s, float& v) {
        // The offset is the dominant channel's place on the six-sector circle: red 0, green 2,
        // blue 4. The signed difference of the other two shifts the hue by at most one sector
        // either way.
        auto split = [&](float offset, float dominant, float c1, float c2) {
            v = dominant;
            // Black has no hue or saturation, and returning here avoids dividing by v below.
            if (v == 0) {
                s = 0;
                h = 0;
                return;
            }
            const float smallest = c1 > c2 ? c2 : c1;
            const float diff = v - smallest;
            if (diff != 0) {
                s = diff / v;
                h = offset + (c1 - c2) / diff;
            } else {
                s = 0;
                h = offset + (c1 - c2);
            }
            h /= 6;
            // Only reds leaning to blue go negative: magenta (1, 0, 1) gives -1, then -1/6, and
            // wraps to 5/6.
            if (h < 0) h += 1;
        };
        // The strict comparisons send ties onward, so grey ends in the red case with hue 0.
        if (c.b > c.g && c.b > c.r)
            split(4, c.b, c.r, c.g);
        else if (c.g > c.r)
            split(2, c.g, c.b, c.r);
        else
            split(0, c.r, c.g, c.b);
    }
    // The hue wraps around; saturation and value may go above 1 (bright colours) unless hdr is false,
    // which clamps the channels to [0, 1]. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true) {
        Color out{v, v, v, 1};
        // Without saturation or value the hue doesn't matter, and the grey set above stands.
        if (s != 0 && v != 0) {
            const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
            const int sector = static_cast<int>(std::floor(h6));
            const float f = h6 - static_cast<float>(sector);
            // w is the weakest channel, q falls and t rises across a sector. With h = 0.5, s = 1
            // and v = 1, sector is 3 and f is 0, so the result is (0, 1, 1).
            const float w = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
            switch (sector) {
                case 0:
                    out = {v, t, w, 1};
                    break;
                case 1:
                    out = {q, v, w, 1};
                    break;
                case 2:
                    out = {w, v, t, 1};
                    break;
                case 3:
                    out = {w, q, v, 1};
                    break;
                case 4:
                    out = {t, w, v, 1};
                    break;
                default:
                    out = {v, w, q, 1};
                    break;
            }
        }
        if (!hdr) out = {Mathf::Clamp01(out.r), Mathf::Clamp01(out.g), Mathf::Clamp01(out.b), 1};
        return out;
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace engine
