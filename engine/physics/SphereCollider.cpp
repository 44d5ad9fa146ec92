/*
 * Builds a sphere's world shape from its transform's pose and marks the shape changed when the
 * radius is set.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WorldPose.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

WorldShape SphereCollider::BuildShape(const WorldPose& pose) const {
    const Vector3 s = pose.scale;
    // Absolute values keep mirrored scales positive: (-3, 1, 2) gives 3.
    const float scale = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
    return WorldShape::Sphere(pose.TransformPoint(GetCenter()), radius_ * scale);
}

}  // namespace engine
