/*
 * Gives the world pose of a transform: a default pose for null, the local values for a root, and
 * otherwise the transform's cached world pose or, past 64 levels, its own getters.
 */
#include "engine/core/WorldPose.h"

#include <cstddef>

#include "engine/core/Transform.h"

namespace engine {

WorldPose WorldPose::Of(const Transform* transform) {
    if (!transform) return {};
    if (!transform->GetParent())
        return {transform->GetLocalPosition(), transform->GetLocalRotation(), transform->GetLocalScale()};
    constexpr size_t kMaxDepth = 64;
    size_t depth = 0;
    // The transform itself counts, so a chain of exactly 64 still uses the cache.
    for (const Transform* t = transform; t; t = t->GetParent()) {
        if (++depth > kMaxDepth) {
            // Deeper than any scene of ours: let the transform walk it.
            return {transform->GetPosition(), transform->GetRotation(), transform->GetLossyScale()};
        }
    }
    const Transform::CachedPose& pose = transform->WorldCache();
    return {pose.posePosition, pose.rotation, pose.scale};
}

}  // namespace engine
