#pragma once

// The pose moved to the core with the transform it is made of; physics code may still name it here.
#include "engine/core/WorldPose.h"
