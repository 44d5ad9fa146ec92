#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the centre; its radius grows with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
