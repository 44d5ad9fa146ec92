#include "engine/effects/EffectsSystem.h"

#include "engine/effects/ParticleSystem.h"

namespace engine {

void EffectsSystem::Add(ParticleSystem* system) {
    particleSystems_.Add(system);
}

void EffectsSystem::Animate(float gameDelta, float realDelta) {
    particleSystems_.ForEach(
        [&](ParticleSystem& ps) { ps.Step(ps.GetSettings().useUnscaledTime ? realDelta : gameDelta); });
}

}  // namespace engine
