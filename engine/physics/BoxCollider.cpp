/*
 * Builds a box's world shape from a pose, passing half the scaled size; SetSize marks the shape
 * changed even for an equal size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/WorldPose.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    MarkShapeChanged();
}

WorldShape BoxCollider::BuildShape(const WorldPose& pose) const {
    return WorldShape::Box(pose.TransformPoint(GetCenter()), pose.rotation,
                           Vector3::Scale(pose.scale, size_) * 0.5f);
}

}  // namespace engine
