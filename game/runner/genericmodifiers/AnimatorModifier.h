#pragma once

#include <string>

#include "game/runner/genericmodifiers/GenericModifier.h"
#include "game/runner/modifiables/AnimatorModifiable.h"

namespace Runner::GenericModifiers {

// Passes the runner's locomotion to every member's animator as one bool parameter.
class AnimatorModifier : public GenericModifier<Modifiables::AnimatorModifiable> {
public:
    // Set in the scene: the animator's bool for moving and its trigger for jumping.
    std::string _moveParameterName;
    std::string _jumpParameterName;

    void Initialize(Managers::PopulationManagerBase* populationManagerBase) override;
    void PlayLocomotion(float movement);
    void PlayJump();

private:
    int _moveHash = 0;
    int _jumpHash = 0;
};

}  // namespace Runner::GenericModifiers
