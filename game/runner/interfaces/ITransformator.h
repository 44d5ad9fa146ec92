#pragma once

#include "engine/core/GameObject.h"
#include "game/runner/OwnedEvent.h"

namespace Runner::Interfaces {

// A component that swaps a crowd member's model and reports the new model's object.
class ITransformator {
public:
    virtual ~ITransformator() = default;
    virtual OwnedEvent<engine::GameObject*>& Transformed() = 0;
};

}  // namespace Runner::Interfaces
