#pragma once

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// A collider's shape placed in the world, the form the narrow phase and the ray casts work on:
// a capsule (a segment swept by a radius; a sphere when the segment is a point) or an oriented box.
// A shape of no size, or with a non-finite coordinate, is not valid and takes part in nothing.
struct WorldShape {
    enum class Kind { Capsule, Box };

    // Below this a size counts as zero: scales of 0 or the smallest float give no shape.
    static constexpr float kMinSize = 1e-6f;

    Kind kind = Kind::Capsule;
    bool valid = false;
    // Capsule.
    Vector3 a, b;
    float radius = 0;
    // Box: centre, unit axes and half extents along them. One flat side (a plane) is allowed.
    Vector3 center;
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 half;
    // World box around the shape.
    Bounds bounds;

    static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
    // Makes this shape what Capsule(a, b, radius) gives, in place: a cached shape rebuilt each step
    // is neither made afresh nor copied.
    // In the header, so a caller building shapes in a loop keeps the coordinates in registers.
    void SetCapsule(Vector3 from, Vector3 to, float r) {
        kind = Kind::Capsule;
        a = from;
        b = to;
        radius = std::fabs(r);
        center = (from + to) * 0.5f;
        // The box fields as a new shape has them.
        axis[0] = Vector3::Right();
        axis[1] = Vector3::Up();
        axis[2] = Vector3::Forward();
        half = Vector3();
        valid = from.IsFinite() && to.IsFinite() && std::isfinite(radius) && radius > kMinSize;
        const Vector3 low{from.x < to.x ? from.x : to.x, from.y < to.y ? from.y : to.y,
                          from.z < to.z ? from.z : to.z};
        const Vector3 high{from.x > to.x ? from.x : to.x, from.y > to.y ? from.y : to.y,
                           from.z > to.z ? from.z : to.z};
        const Vector3 grow{radius, radius, radius};
        bounds = Bounds::FromMinMax(low - grow, high + grow);
    }
    static WorldShape Sphere(Vector3 center, float radius) { return Capsule(center, center, radius); }
    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 half);

    void Translate(Vector3 delta);

    // The first point where the ray enters the shape within maxDistance. A ray that starts inside
    // the shape does not hit it; one that starts on its surface does, at distance 0.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;

    // Whether the two shapes overlap by more than touching, a taken as grown by margin on every
    // side. On overlap, normal is the unit direction in which b leaves a and depth how far it has to
    // go (margin included). When the shapes give no direction (equal centres) the fallback is used,
    // so a pile of bodies spawned on one spot still comes apart.
    static bool Penetration(const WorldShape& a, const WorldShape& b, Vector3 fallback, Vector3& normal,
                            float& depth, float margin = 0);
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
};

}  // namespace engine
