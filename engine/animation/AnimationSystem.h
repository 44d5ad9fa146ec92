#pragma once

#include "engine/core/ActiveComponentList.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;
class Animation;

// Steps the enabled animators and clip animations once a frame, after the routines: game time, or real
// time for an animator in the unscaled mode.
class AnimationSystem : public EngineSystem {
  public:
    void Add(Animator* animator);
    void Add(Animation* animation);
    void Animate(float gameDelta, float realDelta) override;
    SystemSlot Slot() const override { return SystemSlot::Animation; }

  private:
    ActiveComponentList<Animator> animators_;
    ActiveComponentList<Animation> animations_;
};

}  // namespace engine
