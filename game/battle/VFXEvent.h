#pragma once

#include "engine/core/Component.h"
#include "game/battle/VFXType.h"

// Sits on each pooled effect and gives it back to its pool when its particles stop.
class VFXEvent : public engine::Component {
  public:
    VFXType Type() const { return _type; }
    void SetType(VFXType type) { _type = type; }

    // Listens to the particle system on the same object, if any.
    void Awake() override;
    // Called when the effect's particles have stopped and the last one is gone.
    void OnParticleSystemStopped();

    bool WantsFrameCallbacks() const override { return false; }

  private:
    VFXType _type = VFXType::Hit;
};
