#pragma once

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/PointList.h"

namespace engine {

enum class DrawKind { Polygon = 0, Circle = 1, Text = 2, Image = 3 };

// One flat primitive in screen pixels (origin at the bottom left), the output of projecting the world.
// A backend paints a list of them in order; each later one covers the earlier.
struct DrawCommand {
    DrawKind kind = DrawKind::Polygon;
    Vector2 center;    // Circle: centre; Text: where the middle of the text goes
    float size = 0;    // Circle: radius; Text: font size in pixels
    Color color;       // Image: the tint
    std::string text;  // Text: the string; Image: the texture's name
    bool bold = false;
    Color outline = Color::Clear();  // Text: colour round the glyphs
    float angle = 0;                 // Text: rotation in degrees, counter-clockwise
    Rect uv{0, 0, 1, 1};             // Image: texture coordinates, wrapping beyond 0 to 1
    float depth = 0;                 // distance along the camera's view axis
    // Last, so a circle or a text, which has no points, is written without touching the inline points.
    PointList points;  // Polygon: a convex outline; Image: bottom-left, bottom-right, top-right, top-left
};

}  // namespace engine
