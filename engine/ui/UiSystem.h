#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"

namespace engine {

class Canvas;
class EventSystem;

// The UI's part of the frame: at its start (after input) it fits every root canvas to the screen,
// lays them out, and lets the current event system handle the frame's pointer events and refresh
// its pointer-over records. It also keeps the canvases in draw order for the renderer.
class UiSystem : public EngineSystem {
public:
    static constexpr int kOrder = InputSystem::kOrder + 10;
    UiSystem();
    int Order() const override { return kOrder; }
    void BeginFrame() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled root canvases, bottom first (lower sort order, then enabled earlier).
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    void AddEventSystem(EventSystem* eventSystem);
    void RemoveEventSystem(EventSystem* eventSystem);
    EventSystem* CurrentEventSystem() const;

    long NextSerial() { return ++serial_; }

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    long serial_ = 0;
};

}  // namespace engine
