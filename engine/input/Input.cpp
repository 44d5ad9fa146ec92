/*
 * Passes static input calls on to the InputSystem of the current world. The pointer and touch
 * entry points only queue events, so readers see their effect after the system's next BeginFrame,
 * not right after the call.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// Looked up on every call and not kept, since a Reset replaces the world's systems; the first call
// makes the system.
InputSystem& System() { return World::Current().GetSystem<InputSystem>(); }
}  // namespace

// Any button but 0 reads as not pressed.
bool Input::GetMouseButtonDown(int button) { return button == 0 && System().PrimaryDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && System().PrimaryHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && System().PrimaryUp(); }
Vector3 Input::MousePosition() { return Vector3(System().PrimaryPosition()); }

int Input::TouchCount() { return static_cast<int>(System().Touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = System().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    // Returned by value, so it does not follow the finger in later frames.
    return touches[static_cast<size_t>(index)];
}

void Input::PointerDown(Vector2 position) { System().PointerDown(position); }
void Input::PointerMove(Vector2 position) { System().PointerMove(position); }
void Input::PointerUp(Vector2 position) { System().PointerUp(position); }
void Input::TouchBegin(int fingerId, Vector2 position) { System().TouchBegin(fingerId, position); }
void Input::TouchMove(int fingerId, Vector2 position) { System().TouchMove(fingerId, position); }
void Input::TouchEnd(int fingerId, Vector2 position) { System().TouchEnd(fingerId, position); }

}  // namespace engine
