/*
 * Tells whether a screen point is covered by UI in two ways: a fresh raycast whose first result
 * must lie on the layer "UI", or the event system's own per-pointer record, whatever the layer.
 * Without an event system both answer that nothing is covered.
 */
#include "game/framework/utilities/RaycastUtilities.h"

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace com::zelk::utilities::runtime {

using namespace engine;

bool RaycastUtilities::IsTouchBlockedByUI() { return PointerIsOverUI(Input::MousePosition().XY()); }

bool RaycastUtilities::PointerIsOverUI(Vector2 screenPos) {
    GameObject* hit = UIRaycast(ScreenPosToPointerData(screenPos));
    return hit && hit->GetLayer() == LayerMask::NameToLayer("UI");
}

PointerEventData RaycastUtilities::ScreenPosToPointerData(Vector2 screenPos) {
    PointerEventData data(EventSystem::Current());
    data.position = screenPos;
    return data;
}

GameObject* RaycastUtilities::UIRaycast(const PointerEventData& pointerData) {
    EventSystem* es = EventSystem::Current();
    if (!es) return nullptr;
    std::vector<RaycastResult> results;
    es->RaycastAll(pointerData, results);
    // Just the first result counts, so an object on another layer in front of a "UI" one makes
    // PointerIsOverUI false.
    return results.empty() ? nullptr : results.front().gameObject;
}

bool RaycastUtilities::BlockedByUI() {
    EventSystem* es = EventSystem::Current();
    if (!es) return false;
    if (es->IsPointerOverGameObject(0) || es->IsPointerOverGameObject(-1)) return true;
    if (Input::TouchCount() > 0) return es->IsPointerOverGameObject(Input::GetTouch(0).fingerId);
    return false;
}

}  // namespace com::zelk::utilities::runtime
