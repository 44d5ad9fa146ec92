#include "engine/backend/sdl/SdlInput.h"

#include <set>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/Input.h"

namespace engine::sdl {

Vector2 SdlInput::FromWindow(int x, int y) const {
    int w = 0, h = 0;
    window_->OutputSize(w, h);
    const float px = static_cast<float>(x) * window_->PixelScaleX();
    const float py = static_cast<float>(y) * window_->PixelScaleY();
    return {px, static_cast<float>(h) - py};
}

Vector2 SdlInput::FromTouch(float x, float y) const {
    // Touch positions come as fractions of the window.
    int w = 0, h = 0;
    window_->OutputSize(w, h);
    return {x * static_cast<float>(w), (1.0f - y) * static_cast<float>(h)};
}

int SdlInput::FingerId(SDL_FingerID finger, bool begin) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!begin) return -2;
    // The lowest id not held by another finger, as a phone numbers its touches.
    std::set<int> used;
    for (const auto& [f, held] : fingers_) used.insert(held);
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            lastMouse_ = FromWindow(e.motion.x, e.motion.y);
            Input::PointerMove(lastMouse_);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            lastMouse_ = FromWindow(e.button.x, e.button.y);
            mouseHeld_ = true;
            Input::PointerDown(lastMouse_);
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            lastMouse_ = FromWindow(e.button.x, e.button.y);
            if (mouseHeld_) Input::PointerUp(lastMouse_);
            mouseHeld_ = false;
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touchpad moves the mouse; only a touch screen makes touches.
            if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            const Vector2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;  // a finger that was down before the window saw it
            if (e.type == SDL_FINGERDOWN) {
                Input::TouchBegin(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::TouchMove(id, p);
            } else {
                Input::TouchEnd(id, p);
                fingers_.erase(e.tfinger.fingerId);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            // A button let go outside a window that lost focus would otherwise stay held forever.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseHeld_) {
                Input::PointerUp(lastMouse_);
                mouseHeld_ = false;
            }
            return;
        default:
            return;
    }
}

}  // namespace engine::sdl
