#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;

// What the event system knows of one pointer: -1 is the mouse, 0 and up are finger ids.
class PointerEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    EventSystem* GetEventSystem() const { return eventSystem_; }

    int pointerId = -1;
    Vector2 position;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    // The object that took the press, if any.
    Ref<GameObject> pointerPress;

private:
    EventSystem* eventSystem_;
};

}  // namespace engine
