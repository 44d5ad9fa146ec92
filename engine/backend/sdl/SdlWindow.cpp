/*
 * Owns the SDL video subsystem, one window and its renderer, and turns SDL's event queue into a
 * few flags per poll. Open acquires these in order of dependence and Close releases whatever was
 * acquired, so Close also serves a window that is only half open. Poll tracks the minimised state,
 * which OutputSize reads to tell callers that there is nothing to draw into. A frame is drawn
 * through the renderer, may be saved with SaveScreenshot, and then goes on screen with Present.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine::sdl {

SdlWindow::~SdlWindow() {
    Close();
}

// Opening again replaces the old window, since everything is closed first. `error` is written only
// when the result is false; a fallback to software drawing or missing PNG support is just logged.
bool SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No window can be opened (is there a display?): ") + SDL_GetError();
        return false;
    }
    // Set only after the start succeeded: SDL counts starts and quits of a subsystem, so Close
    // must quit it once for this start and not at all for a failed one.
    videoStarted_ = true;
    // One tap is one touch: SDL's mouse events made up from touches would count it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("The window could not be created: ") + SDL_GetError();
        Close();
        return false;
    }
    // Window units, not pixels: on a display with two pixels per unit this is 360 by 640 pixels.
    SDL_SetWindowMinimumSize(window_, 180, 320);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("No renderer could be created: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // IMG_Init answers with a mask of formats, so the PNG bit itself is tested. A failure does not
    // stop the window from opening.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warning(std::string("PNG support could not start: ") + IMG_GetError());
    else
        imageStarted_ = true;
    return true;
}

// The renderer goes before the window it draws into, and both before the video subsystem. Each
// pointer and flag is reset, so a second call, such as the destructor's after an explicit Close,
// does nothing. SDL frees a renderer's textures along with it, so texture pointers kept elsewhere
// are dead after this.
void SdlWindow::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (imageStarted_) IMG_Quit();
    imageStarted_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
    minimized_ = false;
}

// Window events are handled here and then passed to `other` as well; only SDL_QUIT is kept back.
// `other` may be empty.
SdlWindow::Events SdlWindow::Poll(const std::function<void(const SDL_Event&)>& other) {
    Events events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            events.quit = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    events.quit = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimized_) events.minimized = true;
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Reports only a change of state: a window shown for the first time was not
                    // minimised, so it does not count as restored.
                    if (minimized_) events.restored = true;
                    minimized_ = false;
                    break;
                default:
                    break;
            }
            if (other) other(e);
        } else if (other) {
            other(e);
        }
    }
    // A minimise and a restore in the same poll cancel out.
    if (events.minimized && events.restored) events.minimized = events.restored = false;
    return events;
}

void SdlWindow::WaitForEvent(int timeoutMs) {
    // With a null event pointer SDL leaves the event in the queue, so the next Poll still receives
    // it.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool SdlWindow::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (!renderer_ || minimized_) return false;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    return width > 0 && height > 0;
}

// Pixels per window unit: 2160 pixels across 1080 units give 2, so a mouse x of 100 is pixel 200.
// Without a window, or with a zero size, the scale is 1.
float SdlWindow::PixelScaleX() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    if (!window_ || !renderer_) return 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return w > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

float SdlWindow::PixelScaleY() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    if (!window_ || !renderer_) return 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return h > 0 && ph > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
}

void SdlWindow::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool SdlWindow::SaveScreenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = "There is no picture to save: the window has no size.";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("No memory for the screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) error = std::string("The window's pixels could not be read: ") + SDL_GetError();
    if (ok) {
        // The window has no transparency: store it opaque.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        auto* px = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < h; ++y) {
            // The pitch is in bytes, so the step to row y is made on a byte pointer before going
            // back to whole pixels.
            Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(px) + y * surface->pitch);
            // Alpha is the top byte of ARGB8888: 0x00336699 becomes 0xFF336699.
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!ok) error = "The screenshot could not be written to " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine::sdl
