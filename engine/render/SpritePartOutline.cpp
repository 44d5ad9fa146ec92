/*
 * Traces a part as points around its own centre, then turns and moves each one into the picture
 * through the place lambda. Ellipses and boxes scale unit directions from a table built once,
 * while polygons use the part's own points. Points are appended, so whatever the list already
 * holds stays in front.
 */
#include "engine/render/SpritePartOutline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int kEllipseSegments = 20;
constexpr int kCornerSteps = 4;

// Unit directions computed once: an ellipse's outline, and the four corner arcs of a rounded box.
struct SpriteTables {
    std::array<Vector2, kEllipseSegments> ellipse;
    // Each corner keeps both ends of its quarter turn, hence kCornerSteps + 1 directions: corner 0
    // runs from 0 to 90 degrees, corner 1 from 90 to 180, and so on.
    std::array<Vector2, 4 * (kCornerSteps + 1)> corners;
    SpriteTables() {
        for (int i = 0; i < kEllipseSegments; ++i) {
            const float a = static_cast<float>(i) / kEllipseSegments * 2 * Mathf::PI;
            ellipse[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= kCornerSteps; ++i) {
                const float a =
                    (static_cast<float>(c) + static_cast<float>(i) / kCornerSteps) * Mathf::PI * 0.5f;
                corners[static_cast<size_t>(c * (kCornerSteps + 1) + i)] = {std::cos(a), std::sin(a)};
            }
    }
};

const SpriteTables& Tables() {
    static const SpriteTables tables;
    return tables;
}

}  // namespace

void AppendSpritePartOutline(const SpritePart& part, float grow, float pixelsPerUnit, PointList& out) {
    if (part.shape == SpritePartShape::Text) return;
    if (part.shape == SpritePartShape::Polygon && part.points.size() < 3) return;
    float cs = 1, sn = 0;
    if (part.rotation != 0) {
        const float radians = part.rotation * Mathf::Deg2Rad;
        cs = std::cos(radians);
        sn = std::sin(radians);
    }
    auto place = [&](Vector2 local) {
        return part.center + Vector2{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
    };
    const float hx = std::fabs(part.size.x) * 0.5f + grow;
    const float hy = std::fabs(part.size.y) * 0.5f + grow;
    const SpriteTables& tables = Tables();
    switch (part.shape) {
        case SpritePartShape::Ellipse:
            for (const Vector2& u : tables.ellipse) out.push_back(place({u.x * hx, u.y * hy}));
            break;
        case SpritePartShape::Box: {
            // The shorter half side limits the radius: a 4 by 2 box with roundness 1 and no grow
            // gets r = 1, which puts the arc centres at x = 1 and -1, y = 0.
            const float r = std::min(hx, hy) * Mathf::Clamp01(part.roundness);
            const Vector2 corners[4] = {
                {hx - r, hy - r}, {-(hx - r), hy - r}, {-(hx - r), -(hy - r)}, {hx - r, -(hy - r)}};
            if (r * pixelsPerUnit <= 2) {
                for (const Vector2& corner : corners) out.push_back(place(corner));
                break;
            }
            // Corner k and arc k must face the same quadrant; that keeps the points running
            // counter-clockwise round the box.
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= kCornerSteps; ++i)
                    out.push_back(place(corners[k] +
                                        tables.corners[static_cast<size_t>(k * (kCornerSteps + 1) + i)] * r));
            break;
        }
        case SpritePartShape::Polygon:
            for (const Vector2& p : part.points) {
                const float len = p.Magnitude();
                // Moves the point outward along its own direction from the centre: (3, 4) with
                // grow 1 becomes (3.6, 4.8). A point on the centre has no direction and stays put.
                out.push_back(place(grow > 0 && len > 1e-6f ? p * ((len + grow) / len) : p));
            }
            break;
        case SpritePartShape::Text:
            break;
    }
}

}  // namespace engine
