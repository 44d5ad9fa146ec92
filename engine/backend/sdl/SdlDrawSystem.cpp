/*
 * Paints one frame in layers: a backdrop, the main camera's view when there is one, then the UI
 * canvases over both, and at the frame's end lets the painter's text cache age.
 */
#include "engine/backend/sdl/SdlDrawSystem.h"

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine::sdl {

void SdlDrawSystem::Draw() {
    if (!Drawing()) return;
    const int w = Screen::Width();
    const int h = Screen::Height();
    if (w <= 0 || h <= 0) return;
    // Goes before Clear, whose gradient and y flip use this size.
    painter_->SetOutputSize(w, h);
    const Camera* camera = Camera::Main();
    painter_->Clear(camera ? camera->GetBackgroundColor() : kBackdrop);
    if (camera) {
        list_.Build(*camera, w, h);
        painter_->Paint(list_.Commands());
    }
    canvas_.Build();
    painter_->Paint(canvas_.Commands());
}

void SdlDrawSystem::EndFrame() {
    if (painter_ && painter_->Text()) painter_->Text()->EndFrame();
}

}  // namespace engine::sdl
