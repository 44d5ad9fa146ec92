#pragma once

#include "engine/core/Component.h"
#include "game/battle/VFXType.h"

// Sits on each pooled effect and gives it back to its pool when its particles stop.
class VFXEvent : public engine::Component {
  public:
    VFXType Type() const { return _type; }
    void SetType(VFXType type) { _type = type; }

    // The effect's particle system calls this when it has stopped playing.
    void OnParticleSystemStopped();

    bool WantsFrameCallbacks() const override { return false; }

  private:
    VFXType _type = VFXType::Hit;
};
