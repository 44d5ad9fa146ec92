#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/AnimatorSkeleton.h"

// Drives the fighter's body through its animator's parameters "attack" and "run" (bools) and "die"
// and "win" (triggers). Its object's local scale is also the fighter's facing. Every operation does
// nothing when the body has no animator.
class UnitAnimation : public engine::Component {
public:
    static const int Attack;
    static const int Run;
    static const int Die;
    static const int Win;

    bool WantsFrameCallbacks() const override { return false; }

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::skeleton::AnimatorSkeleton> _skeletonMecanim;

    // The kind's state machine and skeleton; the skeleton is rebuilt at the end of the frame so that
    // it starts from the new data.
    void SetAnimationMecanim(const std::shared_ptr<engine::Asset>& controller,
                             const std::shared_ptr<engine::Asset>& asset);
    void PlayAnimIdle();
    void PlayAnimRun();
    void PlayAnimAttack(bool isRangeAttack);
    void PlayAnimDie();
    void PlayAnimWin();

private:
    engine::Routine ReinitialiseAtEndOfFrame();
};
