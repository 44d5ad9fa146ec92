#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace engine::sdl {

// The game's window and its renderer. Portrait, resizable; draws into the window's full pixel size.
class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const std::string& title, int width, int height, std::string& error);
    void Close();

    struct Events {
        bool quit = false;       // the window was closed (or the process asked to stop)
        bool minimized = false;  // went to the task bar this poll
        bool restored = false;   // came back this poll
    };
    // Drains SDL's queue. Window events are answered here; every other event goes to `other`.
    Events Poll(const std::function<void(const SDL_Event&)>& other);
    // Sleeps until an event arrives or the timeout passes (used while minimised).
    void WaitForEvent(int timeoutMs);

    bool IsMinimized() const { return minimized_; }
    // The drawable size in pixels; false when there is nothing to draw into.
    bool OutputSize(int& width, int& height) const;
    // Window coordinates (mouse, touch) to drawable pixels.
    float PixelScaleX() const;
    float PixelScaleY() const;

    void Present();
    // The frame drawn so far (call before Present), as a PNG file.
    bool SaveScreenshot(const std::string& path, std::string& error);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool imageStarted_ = false;
    bool minimized_ = false;
};

}  // namespace engine::sdl
