/*
 * Sets animator parameters and leaves the choice of state to the controller. The two bools hold
 * until PlayAnimIdle clears them, which the die and win calls do before firing their trigger.
 * SetAnimationMecanim swaps controller and skeleton data together.
 */
#include "game/battle/UnitAnimation.h"

#include "engine/animation/AnimatorController.h"
#include "engine/skeleton/SkeletonDataAsset.h"

const int UnitAnimation::Attack = engine::Animator::StringToHash("attack");
const int UnitAnimation::Run = engine::Animator::StringToHash("run");
const int UnitAnimation::Die = engine::Animator::StringToHash("die");
const int UnitAnimation::Win = engine::Animator::StringToHash("win");

void UnitAnimation::SetAnimationMecanim(const std::shared_ptr<engine::Asset>& controller,
                                        const std::shared_ptr<engine::Asset>& asset) {
    auto stateMachine = std::dynamic_pointer_cast<engine::AnimatorController>(controller);
    // A controller asset of another type fails the cast and leaves the body as it was, its
    // skeleton included.
    if (!_animator || !stateMachine) return;
    if (_skeletonMecanim) {
        _skeletonMecanim->ClearState();
        _skeletonMecanim->SetSkeletonDataAsset(
            std::dynamic_pointer_cast<engine::skeleton::SkeletonDataAsset>(asset));
    }
    _animator->SetController(stateMachine);
    if (_skeletonMecanim) StartCoroutine(ReinitialiseAtEndOfFrame());
}

engine::Routine UnitAnimation::ReinitialiseAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // Tested again because the skeleton may have gone during the wait.
    if (_skeletonMecanim) _skeletonMecanim->Initialize(true);
}

void UnitAnimation::PlayAnimIdle() {
    if (!_animator) return;
    _animator->SetBool(Run, false);
    _animator->SetBool(Attack, false);
}

void UnitAnimation::PlayAnimRun() {
    // Attack is left as it is, so both bools can be set at once.
    if (_animator) _animator->SetBool(Run, true);
}

void UnitAnimation::PlayAnimAttack(bool /*isRangeAttack*/) {
    if (_animator) _animator->SetBool(Attack, true);
}

void UnitAnimation::PlayAnimDie() {
    if (!_animator) return;
    PlayAnimIdle();
    _animator->SetTrigger(Die);
}

void UnitAnimation::PlayAnimWin() {
    if (!_animator) return;
    PlayAnimIdle();
    _animator->SetTrigger(Win);
}
