#include "engine/effects/EffectsSystem.h"

#include "engine/effects/ParticleSystem.h"

namespace engine {

void EffectsSystem::Add(ParticleSystem* system) {
    particleSystems_.Add(system);
}

void EffectsSystem::Animate(float gameDelta, float realDelta) {
    // A stopped system has nothing to step.
    particleSystems_.ForEach([&](ParticleSystem& ps) {
        if (!ps.IsStopped()) ps.Step(ps.GetSettings().useUnscaledTime ? realDelta : gameDelta);
    });
}

}  // namespace engine
