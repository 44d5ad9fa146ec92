#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"

namespace engine {

class Canvas;
class CanvasGroup;
class EventSystem;
class GameObject;
class Graphic;

// The UI's part of the frame: at its start (after input) it fits every root canvas to the screen,
// lays them out, and lets the current event system handle the frame's pointer events and refresh
// its pointer-over records. It also keeps the canvases in draw order for the renderer.
class UiSystem : public EngineSystem {
public:
    UiSystem();
    SystemSlot Slot() const override { return SystemSlot::Ui; }
    void BeginFrame() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled root canvases, bottom first (lower sort order, then enabled earlier).
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    void AddEventSystem(EventSystem* eventSystem);
    void RemoveEventSystem(EventSystem* eventSystem);
    EventSystem* CurrentEventSystem() const;

    long NextSerial() { return ++serial_; }

    // The enabled graphics and canvas groups of each active object, kept by their OnEnable and
    // OnDisable, so a pass over a canvas asks no object for its components.
    struct NodeUi {
        std::vector<Graphic*> graphics;
        std::vector<CanvasGroup*> groups;
    };
    void AddGraphic(Graphic* graphic);
    void RemoveGraphic(Graphic* graphic);
    void AddGroup(CanvasGroup* group);
    void RemoveGroup(CanvasGroup* group);
    const NodeUi* FindNode(const GameObject* object) const;

private:
    template <typename T>
    void Remove(std::vector<T*> NodeUi::*list, T* item, const GameObject* object);
    std::unordered_map<const GameObject*, NodeUi> nodes_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    long serial_ = 0;
};

}  // namespace engine
