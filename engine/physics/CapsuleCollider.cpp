/*
 * Turns the capsule's settings and a world pose into a segment with a radius. The setters only
 * mark the shape as changed; the building happens when the base class next needs the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WorldPose.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) return;
    direction_ = axis;
    MarkShapeChanged();
}

WorldShape CapsuleCollider::BuildShape(const WorldPose& pose) const {
    WorldShape shape;
    BuildShapeInto(pose, shape);
    return shape;
}

void CapsuleCollider::BuildShapeInto(const WorldPose& pose, WorldShape& out) const {
    // Sizes use absolute scales, so a mirrored object keeps a capsule of the same size.
    const Vector3 s{std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
    Vector3 axis;
    float along = 0, across = 0;
    switch (direction_) {
        case 0:
            axis = Vector3::Right();
            along = s.x;
            across = std::max(s.y, s.z);
            break;
        case 2:
            axis = Vector3::Forward();
            along = s.z;
            across = std::max(s.x, s.y);
            break;
        default:
            axis = Vector3::Up();
            along = s.y;
            across = std::max(s.x, s.z);
            break;
    }
    const float radius = std::fabs(radius_) * across;
    // The round ends are part of the height, so the radius comes off each half: height 2 and
    // radius 0.5 at scale 1 leave 0.5 each way. Clamping at 0 puts both ends on the centre.
    const float halfSegment = std::max(0.0f, std::fabs(height_) * along * 0.5f - radius);
    const Vector3 c = pose.TransformPoint(GetCenter());
    const Vector3 dir = pose.Rotate(axis);
    out.SetCapsule(c - dir * halfSegment, c + dir * halfSegment, radius);
}

}  // namespace engine
