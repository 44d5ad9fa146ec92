#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

// One UI object under a screen point. The pointers hold for the frame they were taken in.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    // Draw position within its canvas: higher is nearer the top.
    int depth = 0;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace engine
