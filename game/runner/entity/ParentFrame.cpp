#include "game/runner/entity/ParentFrame.h"

#include <cmath>

namespace Runner::Entity {

using engine::Vector3;

namespace {
float SafeDiv(float v, float s) {
    return std::fabs(s) < 1e-12f ? 0.0f : v / s;
}
}  // namespace

ParentFrame::ParentFrame(const engine::Transform* parent) : parent_(parent) {
    if (!parent) return;
    position_ = parent->GetPosition();
    rotation_ = parent->GetRotation();
    scale_ = parent->GetLossyScale();
    unturned_ = rotation_.x == 0 && rotation_.y == 0 && rotation_.z == 0;
}

Vector3 ParentFrame::ToWorld(Vector3 local) const {
    if (!parent_) return local;
    const Vector3 scaled = Vector3::Scale(scale_, local);
    const Vector3 p = (unturned_ ? scaled : rotation_ * scaled) + Vector3{};
    return position_ + p;
}

Vector3 ParentFrame::ToLocal(Vector3 world) const {
    if (!parent_) return world;
    const Vector3 offset = world - position_;
    const Vector3 d = unturned_ ? offset : rotation_.Inverse() * offset;
    return {SafeDiv(d.x, scale_.x), SafeDiv(d.y, scale_.y), SafeDiv(d.z, scale_.z)};
}

}  // namespace Runner::Entity
