#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// One raw pointer event as a backend or a test fed it. The mouse is pointer -1; a touch is its finger id.
struct PointerInputEvent {
    enum class Kind { Down, Move, Up };
    static constexpr int kMousePointerId = -1;

    Kind kind = Kind::Move;
    int pointerId = kMousePointerId;
    Vector2 position;
};

}  // namespace engine
