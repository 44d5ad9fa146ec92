#include "engine/core/WorldPose.h"

#include <array>

#include "engine/core/Transform.h"

namespace engine {

WorldPose WorldPose::Of(const Transform* transform) {
    WorldPose pose;
    if (!transform) return pose;
    if (!transform->GetParent())
        return {transform->GetLocalPosition(), transform->GetLocalRotation(), transform->GetLocalScale()};
    constexpr size_t kMaxDepth = 64;
    std::array<const Transform*, kMaxDepth> chain{};
    size_t depth = 0;
    for (const Transform* t = transform; t; t = t->GetParent()) {
        if (depth == kMaxDepth) {
            // Deeper than any scene of ours: let the transform walk it.
            return {transform->GetPosition(), transform->GetRotation(), transform->GetLossyScale()};
        }
        chain[depth++] = t;
    }
    const Transform* root = chain[depth - 1];
    pose.position = root->GetLocalPosition();
    pose.rotation = root->GetLocalRotation();
    pose.scale = root->GetLocalScale();
    for (size_t i = depth - 1; i-- > 0;) {
        const Transform* t = chain[i];
        pose.position = pose.TransformPoint(t->GetLocalPosition());  // with the parent's rotation and scale
        pose.rotation = (pose.rotation * t->GetLocalRotation()).Normalized();
        pose.scale = Vector3::Scale(pose.scale, t->GetLocalScale());
    }
    return pose;
}

}  // namespace engine
