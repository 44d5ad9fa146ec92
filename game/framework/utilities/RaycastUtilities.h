#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace com::zelk::utilities::runtime {

// Whether a touch or the pointer is over the UI, so a touch meant for a button does not also act on
// the game world.
class RaycastUtilities {
public:
    // PointerIsOverUI at the primary pointer's position (the first touch on a touch screen).
    static bool IsTouchBlockedByUI();
    // The topmost UI object under the point exists and is on the layer "UI".
    static bool PointerIsOverUI(engine::Vector2 screenPos);
    static engine::PointerEventData ScreenPosToPointerData(engine::Vector2 screenPos);
    // The topmost UI object under the pointer, or none (also without an event system).
    static engine::GameObject* UIRaycast(const engine::PointerEventData& pointerData);
    // The event system's own record: the first touch (pointer 0) or the mouse (-1) over any of its
    // objects, whatever their layer; else, while a finger is down, the first touch's finger.
    static bool BlockedByUI();
};

}  // namespace com::zelk::utilities::runtime
