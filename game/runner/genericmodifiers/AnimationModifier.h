#pragma once

#include <string>

#include "game/runner/genericmodifiers/GenericModifier.h"
#include "game/runner/modifiables/AnimationModifiable.h"

namespace Runner::GenericModifiers {

// Passes the runner's locomotion to every member's clip animation.
class AnimationModifier : public GenericModifier<Modifiables::AnimationModifiable> {
public:
    // Above this the members run.
    static constexpr float kRunThreshold = 0.2f;

    // Set in the scene.
    std::string _idleAnimationName = "IdleLegacy";
    std::string _runAnimationName = "RunLegacy";
    std::string _jumpAnimationName = "JumpLegacy";

    void Initialize(Managers::PopulationManagerBase* populationManagerBase) override;
    void PlayLocomotion(float motion);
    // Members in the scene jump; hidden ones keep their clip.
    void Jump();
};

}  // namespace Runner::GenericModifiers
