#pragma once

#include "engine/core/ActiveComponentList.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class ParticleSystem;

// Steps the particle systems of active objects once a frame, on game time unless a system asks for
// real time.
class EffectsSystem : public EngineSystem {
  public:
    void Add(ParticleSystem* system);
    void Animate(float gameDelta, float realDelta) override;
    SystemSlot Slot() const override { return SystemSlot::Effects; }

  private:
    ActiveComponentList<ParticleSystem> particleSystems_;
};

}  // namespace engine
