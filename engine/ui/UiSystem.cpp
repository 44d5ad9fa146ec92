/*
 * Keeps the lists the UI works from: canvases, event systems, and the graphics and groups filed
 * under their game object. BeginFrame first drops dead canvases, then refreshes the rest, and
 * after that hands the input system to the current event system, so pointer events meet canvases
 * already refreshed for this frame. Canvases and event systems are held as Refs that can go empty,
 * while graphics and groups are raw pointers and must be removed before they die.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiSystem::UiSystem() {
    // Input must be there (and ordered before us) for the event system to read it.
    World::Current().GetSystem<InputSystem>();
}

void UiSystem::BeginFrame() {
    canvases_.erase(
        std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& c) { return !c; }),
        canvases_.end());
    // Walks a copy, so that an AddCanvas or RemoveCanvas reached from inside Refresh can change
    // canvases_ without breaking this loop. A canvas that dies on the way gives null from Get and
    // is skipped.
    auto canvases = canvases_;
    for (auto& ref : canvases)
        if (Canvas* c = ref.Get()) c->Refresh();
    if (EventSystem* es = CurrentEventSystem()) es->Process(World::Current().GetSystem<InputSystem>());
}

void UiSystem::AddCanvas(Canvas* canvas) {
    // Removing first keeps a canvas from being listed twice; adding it again moves it to the end.
    RemoveCanvas(canvas);
    canvases_.push_back(Ref<Canvas>(canvas));
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; }),
                    canvases_.end());
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (auto& ref : canvases_)
        if (Canvas* c = ref.Get())
            if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // Orders 5, 0, 0 with serials 1, 3, 2 come out as 0 (serial 2), 0 (serial 3), 5.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->GetSortingOrder() != b->GetSortingOrder()) return a->GetSortingOrder() < b->GetSortingOrder();
        return a->EnableSerial() < b->EnableSerial();
    });
    return out;
}

void UiSystem::AddEventSystem(EventSystem* eventSystem) {
    RemoveEventSystem(eventSystem);
    eventSystems_.push_back(Ref<EventSystem>(eventSystem));
}

void UiSystem::RemoveEventSystem(EventSystem* eventSystem) {
    eventSystems_.erase(
        std::remove_if(eventSystems_.begin(), eventSystems_.end(),
                       [&](const Ref<EventSystem>& e) { return !e || e.Get() == eventSystem; }),
        eventSystems_.end());
}

EventSystem* UiSystem::CurrentEventSystem() const {
    // Searched from the back, so the event system added last wins while it is enabled; once it is
    // disabled, the one added before it takes over.
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
        if (EventSystem* e = it->Get())
            if (e->IsActiveAndEnabled()) return e;
    return nullptr;
}

void UiSystem::AddGraphic(Graphic* graphic) {
    auto& list = nodes_[graphic->GetGameObject()].graphics;
    if (std::find(list.begin(), list.end(), graphic) == list.end()) list.push_back(graphic);
}

void UiSystem::AddGroup(CanvasGroup* group) {
    auto& list = nodes_[group->GetGameObject()].groups;
    if (std::find(list.begin(), list.end(), group) == list.end()) list.push_back(group);
}

// The pointer to member picks the list, so one body serves graphics and groups alike. An object
// that was not registered is ignored.
template <typename T>
void UiSystem::Remove(std::vector<T*> NodeUi::*list, T* item, const GameObject* object) {
    auto it = nodes_.find(object);
    if (it == nodes_.end()) return;
    auto& v = it->second.*list;
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
    // The entry goes once both lists are empty, so FindNode gives null for an object with nothing
    // left.
    if (it->second.graphics.empty() && it->second.groups.empty()) nodes_.erase(it);
}

void UiSystem::RemoveGraphic(Graphic* graphic) {
    Remove(&NodeUi::graphics, graphic, graphic->GetGameObject());
}
void UiSystem::RemoveGroup(CanvasGroup* group) { Remove(&NodeUi::groups, group, group->GetGameObject()); }

const UiSystem::NodeUi* UiSystem::FindNode(const GameObject* object) const {
    auto it = nodes_.find(object);
    if (it == nodes_.end()) return nullptr;
#ifndef NDEBUG
    AssertRegistered(object);
    for (const Graphic* g : it->second.graphics) AssertRegistered(g);
    for (const CanvasGroup* g : it->second.groups) AssertRegistered(g);
#endif
    return &it->second;
}

}  // namespace engine
