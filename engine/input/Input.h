#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Static view of the current world's input. Button 0 is the primary pointer (left mouse button or
// first touch); the engine knows no other buttons.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer's position in pixels (bottom-left origin), z = 0.
    static Vector3 MousePosition();

    static int TouchCount();
    // Touches in the order they began; an index out of range gives a default touch.
    static Touch GetTouch(int index);

    // Entry points for the backend and tests. Positions in pixels, bottom-left origin.
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId, Vector2 position);
};

}  // namespace engine
