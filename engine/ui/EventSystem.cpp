/*
 * Turns the frame's pointer events into handler calls, then notes what each pointer is over.
 * Process replays the events in order: a press looks for its handlers from the topmost hit upwards
 * and stores them in the pointer's record, and the release reads them back to send the up and
 * perhaps a click. Only after the events does it raycast again for each pointer, so later queries
 * see the UI as the handlers left it. Handlers may disable or destroy what is in use here, so
 * objects are held through Ref and state is saved before each call out.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The handlers of type H on the object, enabled and on an active object.
template <typename H>
std::vector<Ref<Component>> HandlersOn(GameObject* go) {
    // Collected as references before anything is called, so a handler that adds or removes
    // components cannot upset the loop in Send.
    std::vector<Ref<Component>> out;
    for (auto& c : go->Components())
        if (c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) out.push_back(Ref<Component>(c.get()));
    return out;
}

// The first object from start upwards with a handler of type H.
template <typename H>
GameObject* HandlerObject(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->GetParent())
        if (!HandlersOn<H>(t->GetGameObject()).empty()) return t->GetGameObject();
    return nullptr;
}

// Calls the handlers of type H on this one object, without climbing to its parents; callers find
// the object first. Each handler is checked again just before its call, because an earlier one may
// have destroyed or disabled it.
template <typename H, typename Call>
void Send(GameObject* target, Call&& call) {
    if (!IsLive(target)) return;
    for (auto& ref : HandlersOn<H>(target))
        if (Component* c = ref.Get())
            if (c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

}  // namespace

EventSystem* EventSystem::Current() {
    auto* ui = World::Current().FindSystem<UiSystem>();
    return ui ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() { World::Current().GetSystem<UiSystem>().AddEventSystem(this); }

void EventSystem::OnDisable() {
    // Drops any press in progress, so a release arriving after the system is enabled again makes
    // no click.
    records_.clear();
    if (auto* ui = World::Current().FindSystem<UiSystem>()) ui->RemoveEventSystem(this);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    auto* ui = World::Current().FindSystem<UiSystem>();
    if (!ui) return;
    std::vector<Canvas::Item>& items = items_;
    auto canvases = ui->CanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->CollectGraphics(items);
        // Canvases and their items both come bottom first, so both loops run backwards and the
        // results end up topmost first, which TopmostAt relies on.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            const Canvas::Item& item = items[static_cast<size_t>(i)];
            if (!item.blocksRaycasts || !item.graphic->GetRaycastTarget()) continue;
            if (!RectTransform::CornersContain(item.corners, eventData.position)) continue;
            results.push_back({item.graphic->GetGameObject(), item.graphic, (*it)->GetSortingOrder(), i,
                               eventData.position});
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    // The event data stores a non-const pointer to its event system, hence the cast; the raycast
    // itself reads only the position.
    PointerEventData data(const_cast<EventSystem*>(this));
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

// Returns the first hit, or null with hit left untouched, so callers that pass a default result
// keep it on a miss. Uses the shared scratch_ list, which the next call overwrites.
GameObject* EventSystem::TopmostAt(Vector2 position, RaycastResult* hit) const {
    PointerEventData data(const_cast<EventSystem*>(this));
    data.position = position;
    RaycastAll(data, scratch_);
    if (scratch_.empty()) return nullptr;
    if (hit) *hit = scratch_.front();
    return scratch_.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return PointerOverObject(pointerId) != nullptr;
}

GameObject* EventSystem::PointerOverObject(int pointerId) const {
    auto it = records_.find(pointerId);
    return it == records_.end() ? nullptr : it->second.over.Get();
}

void EventSystem::Process(const InputSystem& input) {
    // A handler may destroy this component, so self has to be tested before any member is touched.
    Ref<EventSystem> self(this);
    for (const PointerInputEvent& e : input.FrameEvents()) {
        if (!self || !IsActiveAndEnabled()) return;  // a handler switched us off
        switch (e.kind) {
            case PointerInputEvent::Kind::Down:
                Press(e.pointerId, e.position);
                break;
            case PointerInputEvent::Kind::Move:
                // Creates the record when the pointer is new, as with a mouse that moves before
                // its first press.
                records_[e.pointerId].position = e.position;
                break;
            case PointerInputEvent::Kind::Up:
                Release(e.pointerId, e.position);
                break;
        }
    }
    if (!self || !IsActiveAndEnabled()) return;

    // What each pointer is over now: the mouse once it has been seen, every finger still on the
    // screen (and one that lifted this frame).
    std::map<int, PointerRecord> kept;
    if (input.MousePositionKnown()) {
        // Copying the old record carries a held press over to the next frame; only the position
        // and the object under the pointer are renewed.
        PointerRecord r = records_[PointerInputEvent::kMousePointerId];
        r.position = input.MousePosition();
        r.over = TopmostAt(r.position);
        kept[PointerInputEvent::kMousePointerId] = r;
    }
    for (const Touch& t : input.Touches()) {
        PointerRecord r = records_[t.fingerId];
        r.position = t.position;
        r.over = TopmostAt(t.position);
        kept[t.fingerId] = r;
    }
    // Pointers that were not copied into kept are forgotten here, together with any press they
    // still held.
    records_.swap(kept);
}

void EventSystem::Press(int pointerId, Vector2 position) {
    RaycastResult hit;
    GameObject* top = TopmostAt(position, &hit);
    PointerRecord& r = records_[pointerId];
    r.position = position;
    r.pressPosition = position;
    r.over = top;
    // Cleared before the early return, so a press on empty screen cannot leave the targets of an
    // earlier one behind.
    r.pressed = nullptr;
    r.clickTarget = nullptr;
    if (!top) return;

    PointerEventData data(this);
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = hit;
    // The two searches are separate, so one tap can serve two objects: a child that handles only
    // downs takes the press while its parent, which handles clicks, stays the click target.
    Ref<GameObject> click(HandlerObject<IPointerClickHandler>(top));
    Ref<GameObject> down(HandlerObject<IPointerDownHandler>(top));
    // Phone engine rule: the press goes to the down handler, else to the click handler.
    data.pointerPress = down ? down : click;
    // Keep the record before calling out: a handler may press again or switch us off.
    r.pressed = data.pointerPress;
    r.clickTarget = click;
    Send<IPointerDownHandler>(down.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Release(int pointerId, Vector2 position) {
    auto it = records_.find(pointerId);
    // Without a record, as when a handler's disabling cleared them all, there is no press to
    // finish.
    if (it == records_.end()) return;
    // Copied out and cleared before the handlers run: one that disables the event system empties
    // records_, which would leave the iterator dangling.
    Ref<GameObject> pressed = it->second.pressed;
    Ref<GameObject> clickTarget = it->second.clickTarget;
    Vector2 pressPosition = it->second.pressPosition;
    it->second.pressed = nullptr;
    it->second.clickTarget = nullptr;
    it->second.position = position;

    RaycastResult hit;
    GameObject* top = TopmostAt(position, &hit);
    PointerEventData data(this);
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = pressPosition;
    data.pointerCurrentRaycast = hit;
    data.pointerPress = pressed;
    Ref<GameObject> releaseClick(HandlerObject<IPointerClickHandler>(top));

    // The up goes to the object that took the press, even when the pointer has since slid off it.
    Send<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs press and release to lead to the same click handler object. Pressing a
    // button's label and releasing on its icon still clicks; releasing on another button does not.
    // If the up handler destroyed the target, its reference is empty and no click is sent.
    if (clickTarget && releaseClick && clickTarget.Get() == releaseClick.Get())
        Send<IPointerClickHandler>(clickTarget.Get(),
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine
