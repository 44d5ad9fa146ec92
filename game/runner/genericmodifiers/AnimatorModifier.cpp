/*
 * Relays moving and jumping to the members' animators by parameter. Initialize fills the receiver
 * list and hashes the names, so it must precede the other calls.
 */
#include "game/runner/genericmodifiers/AnimatorModifier.h"

#include "engine/animation/Animator.h"

namespace Runner::GenericModifiers {

void AnimatorModifier::Initialize(Managers::PopulationManagerBase* populationManagerBase) {
    GenericModifier::Initialize(populationManagerBase);
    _moveHash = engine::Animator::StringToHash(_moveParameterName);
    _jumpHash = engine::Animator::StringToHash(_jumpParameterName);
    for (const auto& receiver : EffectReceivers)
        if (receiver) receiver->Initialize();
}

void AnimatorModifier::PlayLocomotion(float movement) {
    // Any motion above zero counts as moving; zero and negative values do not.
    const bool moving = movement > 0;
    const int id = engine::Animator::StringToHash(_moveParameterName);
    for (const auto& ref : EffectReceivers)
        if (auto* receiver = ref.Get()) receiver->SetMove(_moveParameterName, id, moving);
}

// Uses the hash stored by Initialize, so a jump name changed afterwards has no effect until
// Initialize runs again.
void AnimatorModifier::PlayJump() {
    for (const auto& receiver : EffectReceivers)
        if (receiver) receiver->SetTrigger(_jumpHash);
}

}  // namespace Runner::GenericModifiers
