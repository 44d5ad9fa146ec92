#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Runner::Entity {

// A parent's world placement read once, so that many children under it can be placed without walking
// the parents again: the arithmetic of Transform::TransformPoint and InverseTransformPoint, with the
// same results (like WorldPose, it skips the rotation of a parent standing unturned). Good while the
// parent and those above it stay where they are.
class ParentFrame {
public:
    // Null: the world itself.
    explicit ParentFrame(const engine::Transform* parent);

    const engine::Transform* Parent() const { return parent_; }
    // Where a child at this local position stands (its Transform::GetPosition).
    engine::Vector3 ToWorld(engine::Vector3 local) const {
        if (!parent_) return local;
        const engine::Vector3 scaled = unitScale_ ? local : engine::Vector3::Scale(scale_, local);
        const engine::Vector3 p = (unturned_ ? scaled : rotation_ * scaled) + engine::Vector3{};
        return position_ + p;
    }
    // The local position that puts a child at this world position (what Transform::SetPosition stores).
    engine::Vector3 ToLocal(engine::Vector3 world) const {
        if (!parent_) return world;
        const engine::Vector3 offset = world - position_;
        const engine::Vector3 d = unturned_ ? offset : rotation_.Inverse() * offset;
        if (unitScale_) return d;
        return engine::Transform::InversePlacement::Unscale(d, scale_);
    }

private:
    const engine::Transform* parent_;
    engine::Vector3 position_;
    engine::Quaternion rotation_;
    engine::Vector3 scale_{1, 1, 1};
    // No rotation to apply (a unit quaternion with no axis part): it leaves every vector as it is.
    bool unturned_ = true;
    // A scale of exactly one: scaling by it and dividing by it leave every value as it is.
    bool unitScale_ = true;
};

}  // namespace Runner::Entity
