#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class DrawKind { Polygon = 0, Circle = 1, Text = 2 };

// One flat primitive in screen pixels (origin at the bottom left), the output of projecting the world.
// A backend paints a list of them in order; each later one covers the earlier.
struct DrawCommand {
    DrawKind kind = DrawKind::Polygon;
    std::vector<Vector2> points;  // Polygon: a convex outline
    Vector2 center;               // Circle: centre; Text: where the middle of the text goes
    float size = 0;               // Circle: radius; Text: line height in pixels
    Color color;
    std::string text;
    bool bold = false;
    Color outline = Color::Clear();  // Text: colour round the glyphs
    float depth = 0;                 // distance along the camera's view axis
};

}  // namespace engine
