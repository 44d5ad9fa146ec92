#pragma once

#include <SDL.h>

#include <map>

#include "engine/math/Vector2.h"

namespace engine::sdl {

class SdlWindow;

// Feeds SDL's mouse and touch events to the engine's input: the left mouse button is the primary
// pointer, each finger of a touch screen a touch with a small id of its own. Mouse events that SDL
// makes up from touches are dropped, so one tap never counts twice.
class SdlInput {
  public:
    explicit SdlInput(const SdlWindow* window) : window_(window) {}

    void Handle(const SDL_Event& event);

  private:
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromTouch(float x, float y) const;
    int FingerId(SDL_FingerID finger, bool begin);

    const SdlWindow* window_;
    bool mouseHeld_ = false;
    Vector2 lastMouse_;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
