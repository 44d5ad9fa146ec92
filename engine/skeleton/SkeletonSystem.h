#pragma once

#include "engine/core/ActiveComponentList.h"
#include "engine/core/EngineSystem.h"

namespace engine::skeleton {

class SkeletonRenderer;

// Moves the enabled skeleton components on once a frame, after the animators.
class SkeletonSystem : public engine::EngineSystem {
  public:
    void Add(SkeletonRenderer* renderer);
    void Animate(float gameDelta, float realDelta) override;
    SystemSlot Slot() const override { return SystemSlot::Skeleton; }

  private:
    engine::ActiveComponentList<SkeletonRenderer> renderers_;
};

}  // namespace engine::skeleton
