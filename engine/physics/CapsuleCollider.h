#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule of total height (end to end) along one local axis: 0 x, 1 y (the default), 2 z. The
// height scales with that axis of the transform, the radius with the larger of the other two; a
// height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);
    float GetHeight() const { return height_; }
    void SetHeight(float height);
    int GetDirection() const { return direction_; }
    // Values other than 0, 1 and 2 are ignored.
    void SetDirection(int axis);

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;
    void BuildShapeInto(const WorldPose& pose, WorldShape& out) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
