#pragma once

#include "engine/core/GameObject.h"

namespace testing_support {

// A plain object of the current world to own timers and tweens that belong to nothing in
// particular (the owner of a global timer); made on first use and again after a reset.
engine::GameObject& ServiceObject();

}  // namespace testing_support
