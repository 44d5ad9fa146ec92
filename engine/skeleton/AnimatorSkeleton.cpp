/*
 * Shows the animator's current state as a single pose entry, or an empty pose without a
 * controller; it waits for a skeleton built elsewhere.
 */
#include "engine/skeleton/AnimatorSkeleton.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace engine::skeleton {

void AnimatorSkeleton::Step(float gameDelta, float realDelta) {
    Skeleton* skeleton = SkeletonIfBuilt();
    if (!skeleton) return;
    const Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->HasController()) {
        skeleton->SetPose({});
        return;
    }
    const AnimatorStateInfo info = animator->GetCurrentStateInfo();
    float passes = info.normalizedTime;
    // A looping clip at 2.25 passes shows 0.25; one that does not loop stays at 1.
    passes = info.loop ? passes - std::floor(passes) : std::fmin(passes, 1.0f);
    skeleton->SetPose({{0, info.clip, passes * info.length, 1}});
}

}  // namespace engine::skeleton
