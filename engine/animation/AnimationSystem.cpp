#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator* animator) {
    animators_.Add(animator);
}
void AnimationSystem::Add(Animation* animation) {
    animations_.Add(animation);
}

void AnimationSystem::Animate(float gameDelta, float realDelta) {
    // Stepping an animator or a clip touches only its own state.
    animators_.ForEachSelfContained([&](Animator& a) {
        a.Step(a.GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta);
    });
    animations_.ForEachSelfContained([&](Animation& a) { a.Step(gameDelta); });
}

}  // namespace engine
