#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// The device screen in pixels, origin at the bottom left. The backend (or a test) sets it.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // The part of the screen not covered by notches and rounded corners; the whole screen by default.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace engine
