#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class InputSystem;

// The scene's UI input dispatcher: finds the UI objects under a screen point (topmost first), sends
// pointer down, up and click to their handlers, and keeps per pointer (-1 the mouse, a finger id a
// touch) what it is over. Its records are brought up to date at the start of each frame, before
// Start and Update, so a test of a pointer over the UI is right in the very frame it goes down.
//
// Hits: enabled raycast-target graphics on active objects under an enabled canvas, not under a
// canvas group that stops blocking rays. Order: higher canvas sort order first, then later in draw
// order (a later sibling, a child over its parent) first.
class EventSystem : public Component {
public:
    // The event system enabled last that is still enabled, or none.
    static EventSystem* Current();

    bool WantsFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    // The mouse (pointer -1).
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(-1); }
    bool IsPointerOverGameObject(int pointerId) const;
    // The topmost UI object the pointer was over at the start of this frame, or none.
    GameObject* PointerOverObject(int pointerId) const;

    // Called by the UI system at the start of each frame with that frame's input.
    void Process(const InputSystem& input);

private:
    struct PointerRecord {
        Vector2 position;
        Ref<GameObject> over;
        Ref<GameObject> pressed;
        Ref<GameObject> clickTarget;
        Vector2 pressPosition;
    };
    GameObject* TopmostAt(Vector2 position, RaycastResult* hit = nullptr) const;
    void Press(int pointerId, Vector2 position);
    void Release(int pointerId, Vector2 position);

    std::map<int, PointerRecord> records_;
    mutable std::vector<RaycastResult> scratch_;
    mutable std::vector<Canvas::Item> items_;
};

}  // namespace engine
