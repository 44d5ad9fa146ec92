#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/render/CanvasRenderList.h"
#include "engine/render/RenderList.h"

namespace engine::sdl {

class SdlPainter;

// The world's draw phase on the desktop: the main camera's view of the world in painter's order,
// then the UI canvases over it.
// The main loop attaches a painter while a window exists; with none attached (headless, minimised)
// the phase draws nothing.
class SdlDrawSystem : public EngineSystem {
  public:
    void Attach(SdlPainter* painter, const TextMeasure* measure = nullptr) {
        painter_ = painter;
        canvas_.SetMeasure(measure);
    }
    // Off while the window has no area to draw into.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_ && painter_ != nullptr; }

    void Draw() override;
    void EndFrame() override;
    SystemSlot Slot() const override { return SystemSlot::Draw; }

    // The backdrop when no camera looks at the world (loading screen, menus).
    static constexpr Color kBackdrop{0.16f, 0.2f, 0.38f, 1};

  private:
    SdlPainter* painter_ = nullptr;
    bool drawing_ = true;
    RenderList list_;
    CanvasRenderList canvas_;
};

}  // namespace engine::sdl
