/*
 * Relays clip names to the members through the receivers the base class collects. Initialize has
 * to run before the other methods, which loop over that list and do nothing while it is empty.
 */
#include "game/runner/genericmodifiers/AnimationModifier.h"

namespace Runner::GenericModifiers {

void AnimationModifier::Initialize(Managers::PopulationManagerBase* populationManagerBase) {
    GenericModifier::Initialize(populationManagerBase);
    for (const auto& receiver : EffectReceivers)
        if (receiver) receiver->Initialize();
}

void AnimationModifier::PlayLocomotion(float motion) {
    // The comparison is strict: a motion of exactly 0.2 still idles.
    const std::string& name = motion > kRunThreshold ? _runAnimationName : _idleAnimationName;
    for (const auto& ref : EffectReceivers)
        if (auto* receiver = ref.Get()) receiver->Play(name);
}

void AnimationModifier::Jump() {
    for (const auto& receiver : EffectReceivers)
        if (receiver && receiver->GetGameObject()->ActiveInHierarchy()) receiver->Play(_jumpAnimationName);
}

}  // namespace Runner::GenericModifiers
