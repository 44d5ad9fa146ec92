#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace com::zelk::extensions::vector {

// Small operations on vectors; each returns a new value.
class VectorExtensions {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
    static Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
    static Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

    static Vector2 AddX(Vector2 v, float amount) { return {v.x + amount, v.y}; }
    static Vector2 AddY(Vector2 v, float amount) { return {v.x, v.y + amount}; }
    static Vector3 AddX(Vector3 v, float amount) { return {v.x + amount, v.y, v.z}; }
    static Vector3 AddY(Vector3 v, float amount) { return {v.x, v.y + amount, v.z}; }
    static Vector3 AddZ(Vector3 v, float amount) { return {v.x, v.y, v.z + amount}; }

    static Vector2 Multiply(Vector2 v, float multiplier) { return v * multiplier; }
    static Vector3 Multiply(Vector3 v, float multiplier) { return v * multiplier; }
    // Float arithmetic: dividing by zero gives infinities or NaN.
    static Vector2 Divide(Vector2 v, float divider) { return v / divider; }
    static Vector3 Divide(Vector3 v, float divider) { return v / divider; }

    static Vector3 InvertX(Vector3 v) { return {-v.x, v.y, v.z}; }
    static Vector3 InvertY(Vector3 v) { return {v.x, -v.y, v.z}; }
    static Vector3 InvertZ(Vector3 v) { return {v.x, v.y, -v.z}; }

    static Vector2 ClampMagnitude(Vector2 v, float max);
    static Vector3 ClampMagnitude(Vector3 v, float max);

    // A uniformly random point of the disc of that radius (engine random).
    static Vector2 RandomInsideRadius(float radius);

    // Each component to the nearest multiple of snapValue, halves to the even multiple.
    static Vector2 Snap(Vector2 v, float snapValue);
    static Vector3 Snap(Vector3 v, float snapValue);

    // Strictly closer than the tolerance.
    static bool Approximately(Vector2 v, Vector2 other, float tolerance = 0.001f);
    static bool Approximately(Vector3 v, Vector3 other, float tolerance = 0.001f);

    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    // The vector from `from` to `to`.
    static Vector3 To(Vector3 from, Vector3 to) { return to - from; }
};

}  // namespace com::zelk::extensions::vector
