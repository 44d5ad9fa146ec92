/*
 * Plays user gestures into the global Input and steps World::Current() by kFrame, so that the
 * scene handles them as it would in a running game. Press and release fall in separate steps,
 * which gives the scene a frame with the pointer down. Lookups walk the same world's object list
 * and turn an object into a screen point for the gestures. The class holds no state: between
 * PressAt and ReleaseAt the held pointer exists only on the input side.
 */
#include "tests/support/UiDriver.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace testing_support {

// A bare name matches at any depth and the first active object in world order wins. With a path,
// "Canvas/Panel/Button" splits into the root name "Canvas" and the rest, "Panel/Button", looked up
// below that root. If the rest is missing or inactive there, the search goes on to other roots of
// the same name.
GameObject* UiDriver::Find(const std::string& nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string head = nameOrPath.substr(0, slash);
    for (auto& owned : World::Current().Objects()) {
        GameObject* go = owned.get();
        if (!go || !go->IsAlive() || go->IsPendingDestroy() || !go->ActiveInHierarchy()) continue;
        if (slash == std::string::npos) {
            if (go->GetName() == nameOrPath) return go;
            continue;
        }
        if (go->GetTransform()->GetParent() || go->GetName() != head) continue;
        if (Transform* t = go->GetTransform()->Find(nameOrPath.substr(slash + 1)))
            if (t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
}

Vector2 UiDriver::CentreOf(GameObject* object) {
    if (!object) return {};
    if (auto* rt = object->GetTransformAs<RectTransform>()) {
        // The rectangle is local, so its middle depends on the pivot: x = 0 and width 100 give 50,
        // x = -50 gives 0. TransformPoint then carries that point out of local space.
        Rect r = rt->GetRect();
        return rt->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}).XY();
    }
    return object->GetTransform()->GetPosition().XY();
}

bool UiDriver::IsReachable(GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* button = object->GetComponent<Button>();
    EventSystem* events = EventSystem::Current();
    if (!button || !button->IsInteractable() || !events) return false;
    const Vector2 centre = CentreOf(object);
    if (centre.x < 0 || centre.y < 0 || centre.x > Screen::Width() || centre.y > Screen::Height())
        return false;
    // The front hit decides: anything drawn over the centre hides the button, while a hit on one
    // of its own children, such as a label, still counts.
    const auto hits = events->RaycastAll(centre);
    return !hits.empty() && hits.front().gameObject &&
           hits.front().gameObject->GetTransform()->IsChildOf(object->GetTransform());
}

std::vector<GameObject*> UiDriver::ReachableButtons() {
    std::vector<GameObject*> found;
    for (auto& owned : World::Current().Objects())
        if (owned && owned->IsAlive() && !owned->IsPendingDestroy() && IsReachable(owned.get()))
            found.push_back(owned.get());
    return found;
}

// True means the object was found, not that it took the press; whatever is topmost at its centre
// gets that. Use IsReachable to check first.
bool UiDriver::Tap(const std::string& nameOrPath) {
    GameObject* go = Find(nameOrPath);
    if (!go) return false;
    TapAt(CentreOf(go));
    return true;
}

void UiDriver::TapAt(Vector2 p) {
    Input::PointerMove(p);
    Input::PointerDown(p);
    World::Current().Step(kFrame);
    Input::PointerUp(p);
    World::Current().Step(kFrame);
}

void UiDriver::TypeText(const std::string& text) {
    Input::TextInput(text);
    World::Current().Step(kFrame);
}

void UiDriver::PressKey(KeyCode key) {
    Input::KeyPress(key);
    World::Current().Step(kFrame);
}

void UiDriver::TouchTapAt(int fingerId, Vector2 p) {
    Input::TouchBegin(fingerId, p);
    World::Current().Step(kFrame);
    Input::TouchEnd(fingerId, p);
    World::Current().Step(kFrame);
}

void UiDriver::Drag(Vector2 from, Vector2 to, int frames) {
    // Press and release need a frame each, so two is the minimum. With 10 frames, one presses,
    // eight move at t = 1/9 to 8/9, and the last moves to the end point and releases.
    frames = std::max(frames, 2);
    Input::PointerMove(from);
    Input::PointerDown(from);
    World::Current().Step(kFrame);
    for (int i = 1; i < frames - 1; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames - 1);
        Input::PointerMove(from + (to - from) * t);
        World::Current().Step(kFrame);
    }
    Input::PointerMove(to);
    Input::PointerUp(to);
    World::Current().Step(kFrame);
}

void UiDriver::PressAt(Vector2 p) {
    Input::PointerMove(p);
    Input::PointerDown(p);
    World::Current().Step(kFrame);
}

// Sends no press of its own, so a held drag needs PressAt before it.
void UiDriver::HoldAt(Vector2 p, double seconds) {
    Input::PointerMove(p);
    RunSeconds(seconds);
}

void UiDriver::ReleaseAt(Vector2 p) {
    Input::PointerMove(p);
    Input::PointerUp(p);
    World::Current().Step(kFrame);
}

void UiDriver::DragWorld(Vector3 from, Vector3 to, int frames) {
    Camera* cam = Camera::Main();
    // Without a main camera nothing is sent and no frame runs.
    if (!cam) return;
    Drag(cam->WorldToScreenPoint(from).XY(), cam->WorldToScreenPoint(to).XY(), frames);
}

void UiDriver::RunFrames(int frames) {
    World::Current().RunFrames(frames, kFrame);
}

void UiDriver::RunSeconds(double seconds) {
    // RunFor is given a rate, not a step: 1 / kFrame is 60 frames a second.
    World::Current().RunFor(seconds, 1.0 / kFrame);
}

}  // namespace testing_support
