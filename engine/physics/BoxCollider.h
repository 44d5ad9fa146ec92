#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around the centre, turned and scaled with the transform. A box flat on
// one axis (a plane) still blocks and is hit by rays.
class BoxCollider : public Collider {
public:
    Vector3 GetSize() const { return size_; }
    void SetSize(Vector3 size);

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
