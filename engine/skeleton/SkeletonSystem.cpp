/*
 * Hands both deltas to the virtual Step of each listed renderer, which decides what to use of
 * them.
 */
#include "engine/skeleton/SkeletonSystem.h"

#include "engine/skeleton/SkeletonRenderer.h"

namespace engine::skeleton {

void SkeletonSystem::Add(SkeletonRenderer* renderer) {
    renderers_.Add(renderer);
}

void SkeletonSystem::Animate(float gameDelta, float realDelta) {
    renderers_.ForEach([&](SkeletonRenderer& r) { r.Step(gameDelta, realDelta); });
}

}  // namespace engine::skeleton
