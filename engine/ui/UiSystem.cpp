#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiSystem::UiSystem() {
    // Input must be there (and ordered before us) for the event system to read it.
    World::Current().GetSystem<InputSystem>();
}

void UiSystem::BeginFrame() {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& c) { return !c; }),
                    canvases_.end());
    auto canvases = canvases_;
    for (auto& ref : canvases)
        if (Canvas* c = ref.Get()) c->Refresh();
    if (EventSystem* es = CurrentEventSystem()) es->Process(World::Current().GetSystem<InputSystem>());
}

void UiSystem::AddCanvas(Canvas* canvas) {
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
    eventSystems_.erase(std::remove_if(eventSystems_.begin(), eventSystems_.end(),
                                       [&](const Ref<EventSystem>& e) { return !e || e.Get() == eventSystem; }),
                        eventSystems_.end());
}

EventSystem* UiSystem::CurrentEventSystem() const {
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
        if (EventSystem* e = it->Get())
            if (e->IsActiveAndEnabled()) return e;
    return nullptr;
}

}  // namespace engine
