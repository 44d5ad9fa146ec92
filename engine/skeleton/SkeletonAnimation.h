#pragma once

#include "engine/skeleton/SkeletonRenderer.h"

namespace engine::skeleton {

// A skeleton drawn in the scene, animated by its own animation state on game time.
class SkeletonAnimation : public SkeletonRenderer {};

}  // namespace engine::skeleton
