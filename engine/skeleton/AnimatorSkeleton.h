#pragma once

#include "engine/skeleton/SkeletonRenderer.h"

namespace engine::skeleton {

// A skeleton posed by the Animator on its object: each frame it shows the clip of the animator's
// current state at that state's time.
class AnimatorSkeleton : public SkeletonRenderer {
  public:
    void Step(float gameDelta, float realDelta) override;

  protected:
    bool OwnsAnimationState() const override { return false; }
};

}  // namespace engine::skeleton
