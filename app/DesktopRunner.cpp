/*
 * Runs the frame loop with a window or without one. RunHeadless steps the world and draws nothing,
 * while RunWindowed polls events, attaches the painter, steps the world, serves pictures of the
 * finished frame and only then presents it. Both register the sound list before startGame builds
 * the first scene, and both send the quit message after the loop. RunWindowed lends the world a
 * painter and a text measure that live on its own stack, so it has to detach them before it
 * returns.
 */
#include "app/DesktopRunner.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/FramePacer.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenCapture.h"
#include "engine/core/World.h"

#ifdef MB_HAVE_SDL
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlDrawSystem.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/backend/sdl/SdlWindow.h"
#endif

namespace app {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) {
    stopSignal = 1;
}

// Turns SIGINT and SIGTERM into a clean quit for as long as it lives (SDL does the same for a window).
class StopSignals {
  public:
    StopSignals() {
        // Cleared before the handlers go in, so a signal that ended an earlier run does not end
        // this one at once.
        stopSignal = 0;
        previousInt_ = std::signal(SIGINT, OnStopSignal);
        previousTerm_ = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        // std::signal gives SIG_ERR when it could not install a handler, and that is nothing to
        // put back; the default action takes its place.
        std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
        std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    void (*previousInt_)(int) = SIG_DFL;
    void (*previousTerm_)(int) = SIG_DFL;
};

bool FramesDone(const Options& options, long frames) {
    // Without --frames this stays false. With --frames 0 it is true before the first pass, so the
    // game is started but no frame is stepped.
    return options.frames && frames >= *options.frames;
}

// A run of a set number of frames steps a fixed sixtieth of a second, so it plays the same every time.
constexpr double kScriptedDelta = 1.0 / 60.0;

// The generated sounds come with a list of their names and lengths; the engine times sounds by it.
void RegisterGeneratedClips(const Options& options) {
    if (options.soundDir.empty()) return;
    const std::filesystem::path list = std::filesystem::path(options.soundDir) / "clips.json";
    std::ifstream in(list);
    if (!in) {
        engine::Log::Warning("No generated sounds at " + options.soundDir + "; the game plays silently.");
        return;
    }
    try {
        engine::AudioClips::RegisterFromJson(engine::Json::parse(in), list.string());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The generated sound list could not be read: ") + e.what());
    }
}

// Nothing is drawn without a window, so nothing can be captured.
void RefuseCaptures() {
    // Each request is answered, so a caller that waits for its picture learns that none will come.
    for (auto& request : engine::ScreenCapture::TakeRequests())
        if (request.done) request.done(false, "there is no window to capture");
}

int RunHeadless(const Options& options, const std::function<void()>& startGame) {
    StopSignals signals;
    engine::Screen::SetSize(options.windowWidth, options.windowHeight);
    engine::Log::Info("Running without a window or sound.");
    RegisterGeneratedClips(options);
    if (startGame) startGame();
    FramePacer pacer;
    long frames = 0;
    while (!FramesDone(options, frames) && !engine::Application::QuitRequested() && !stopSignal) {
        const double delta = pacer.Tick();
        engine::World::Current().Step(options.frames ? kScriptedDelta : delta);
        RefuseCaptures();
        ++frames;
        // Nobody watches a scripted headless run: it goes as fast as it can.
        if (!options.frames) pacer.Wait(engine::Application::TargetFrameRate());
    }
    engine::World::Current().SendApplicationQuit();
    return 0;
}

#ifdef MB_HAVE_SDL
int RunWindowed(const Options& options, const std::function<void()>& startGame) {
    using namespace engine::sdl;
    std::string error;
    SdlWindow window;
    if (!window.Open("Merge Battle", options.windowWidth, options.windowHeight, error)) {
        engine::Log::Error(error);
        return 1;
    }
    SdlText text;
    // An empty folder becomes the current one; otherwise the font path would begin with a slash
    // and point at the root of the file system.
    const std::string dir = options.fontDir.empty() ? "." : options.fontDir;
    if (!text.Open(window.Renderer(), dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf", error)) {
        engine::Log::Error(error);
        return 1;
    }
    SdlTextures textures;
    textures.SetRenderer(window.Renderer());
    SdlTextMeasure measure(&text);
    SdlPainter painter(window.Renderer(), &text, &textures);
    SdlInput input(&window);

    auto audio = std::make_shared<SdlAudioBackend>();
    // Sound is optional. On failure audio is emptied, which also tells the cleanup at the end that
    // there is nothing to detach or close.
    if (audio->Open(options.soundDir, error)) {
        engine::AudioSystem::SetBackend(audio);
    } else {
        engine::Log::Warning(error + " The game plays silently.");
        audio.reset();
    }
    RegisterGeneratedClips(options);

    int w = 0, h = 0;
    // The size in pixels can differ from the size asked for, as on a scaled display, so it is read
    // back before startGame lays anything out.
    if (window.OutputSize(w, h)) engine::Screen::SetSize(w, h);
    engine::Log::Info("Window open at " + std::to_string(w) + "x" + std::to_string(h) + " pixels.");
    if (startGame) startGame();

    FramePacer pacer;
    long frames = 0;
    int code = 0;
    while (!FramesDone(options, frames)) {
        const SdlWindow::Events events = window.Poll([&](const SDL_Event& e) { input.Handle(e); });
        if (events.minimized) engine::World::Current().SendApplicationPause(true);
        if (events.restored) engine::World::Current().SendApplicationPause(false);
        if (events.quit || engine::Application::QuitRequested()) break;
        if (window.IsMinimized()) {
            // Nothing to show: stand still like a phone app in the background.
            window.WaitForEvent(100);
            // Passes spent here are not counted, so a --frames run still steps its full number
            // once the window is restored.
            pacer.Restart();
            continue;
        }
        // A window with no area keeps the last screen size, so nothing divides by zero.
        const bool canDraw = window.OutputSize(w, h);
        if (canDraw) engine::Screen::SetSize(w, h);
        // Looked up every frame: the world may have been replaced since the last one.
        auto& draw = engine::World::Current().GetSystem<SdlDrawSystem>();
        draw.Attach(&painter, &measure);
        draw.SetDrawing(canDraw);
        const double delta = pacer.Tick();
        engine::World::Current().Step(options.frames ? kScriptedDelta : delta);
        // Pictures are taken after the step has drawn the frame and before Present, since SDL does
        // not promise what the back buffer holds after presenting.
        for (auto& request : engine::ScreenCapture::TakeRequests()) {
            std::string captureError;
            const bool saved = canDraw && window.SaveScreenshot(request.path, captureError);
            if (!canDraw) captureError = "the window has no area to capture";
            if (request.done) request.done(saved, captureError);
        }
        ++frames;
        // frames has just been raised, so this holds only in the last pass. A failed picture
        // changes the exit code, and the shutdown below still runs in full.
        if (FramesDone(options, frames) && !options.screenshot.empty()) {
            if (window.SaveScreenshot(options.screenshot, error)) {
                engine::Log::Info("Screenshot saved to " + options.screenshot);
            } else {
                engine::Log::Error(error);
                code = 1;
            }
        }
        if (canDraw) window.Present();
        if (!FramesDone(options, frames)) pacer.Wait(engine::Application::TargetFrameRate());
    }
    engine::World::Current().SendApplicationQuit();
    // The painter dies with this function while the world lives on, so the drawing system must let
    // go of it. FindSystem can come back empty, hence the test.
    if (auto* draw = engine::World::Current().FindSystem<SdlDrawSystem>()) draw->Attach(nullptr);
    if (audio) {
        engine::AudioSystem::SetBackend(nullptr);
        audio->Close();
    }
    // Textures and fonts were made with the window's renderer, so they are released while it still
    // exists and the window goes last.
    textures.Clear();
    text.Close();
    window.Close();
    return code;
}
#endif

}  // namespace

int RunDesktop(const Options& options, const std::function<void()>& startGame) {
    if (options.headless) return RunHeadless(options, startGame);
#ifdef MB_HAVE_SDL
    return RunWindowed(options, startGame);
#else
    engine::Log::Error("This build has no window; run it with --headless.");
    return 1;
#endif
}

}  // namespace app
