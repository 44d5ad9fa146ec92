#pragma once

#include "engine/core/Object.h"

namespace engine {

// Base of configuration assets (data an editor would make), loaded from assets/ and shared.
class Asset : public Object {
public:
    ~Asset() override = default;
};

}  // namespace engine
