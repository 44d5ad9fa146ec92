/*
 * Limits, snaps, compares and projects vectors, and picks random points in a disc. The functions
 * work on copies and hold no state, though RandomInsideRadius advances the engine's random
 * generator. Snapping uses the half-to-even rounding of FloatExtensions, so vectors and single
 * floats agree on ties.
 */
#include "game/framework/extensions/VectorExtensions.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/framework/extensions/FloatExtensions.h"

namespace com::zelk::extensions::vector {

using floats::FloatExtensions;

engine::Vector2 VectorExtensions::ClampMagnitude(Vector2 v, float max) {
    // Comparing squares avoids a square root, and a zero vector always leaves here, so the
    // division below never meets a zero length.
    if (v.SqrMagnitude() <= max * max) return v;
    // (3, 4) with max 2.5 has length 5 and becomes (1.5, 2).
    return v / v.Magnitude() * max;
}

engine::Vector3 VectorExtensions::ClampMagnitude(Vector3 v, float max) {
    if (v.SqrMagnitude() <= max * max) return v;
    return v / v.Magnitude() * max;
}

engine::Vector2 VectorExtensions::RandomInsideRadius(float radius) {
    // The square root keeps the points even over the area rather than bunched at the centre.
    const float r = std::sqrt(engine::Random::Value());
    const float angle = engine::Random::Value() * 2.0f * engine::Mathf::PI;
    return Vector2{r * std::cos(angle), r * std::sin(angle)} * radius;
}

engine::Vector2 VectorExtensions::Snap(Vector2 v, float s) {
    return {FloatExtensions::Round(v.x / s) * s, FloatExtensions::Round(v.y / s) * s};
}

engine::Vector3 VectorExtensions::Snap(Vector3 v, float s) {
    return {FloatExtensions::Round(v.x / s) * s, FloatExtensions::Round(v.y / s) * s,
            FloatExtensions::Round(v.z / s) * s};
}

bool VectorExtensions::Approximately(Vector2 v, Vector2 other, float tolerance) {
    return Vector2::Distance(v, other) < tolerance;
}

bool VectorExtensions::Approximately(Vector3 v, Vector3 other, float tolerance) {
    return Vector3::Distance(v, other) < tolerance;
}

engine::Vector3 VectorExtensions::ProjectOnPlane(Vector3 v, Vector3 normal) {
    const float sqr = normal.SqrMagnitude();
    // A normal of almost no length gives no direction to remove and would divide by about zero.
    if (sqr < engine::Mathf::Epsilon) return v;
    // Dividing by the squared length means the normal need not be a unit vector: (1, 2, 0) against
    // (0, 2, 0) gives (1, 0, 0).
    return v - normal * (Vector3::Dot(v, normal) / sqr);
}

}  // namespace com::zelk::extensions::vector
