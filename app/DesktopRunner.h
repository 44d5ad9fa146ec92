#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace app {

// The game's main loop on the desktop. Opens the window (or, with --headless, nothing: no window, no
// audio device), sets the screen size, calls startGame once (build or load the first scene there),
// then steps the world on the steady clock at the target frame rate until the window is closed,
// Application::Quit is asked for, the process gets SIGINT/SIGTERM, or --frames frames have run.
// With --frames every step is a fixed 1/60 s (a headless one does not wait between frames), so
// scripted runs and screenshots come out the same every time.
// World::SendApplicationQuit runs before it returns, so the caller can close the preferences store.
// Returns the process exit code: 0, or 1 when the window, the font or the screenshot failed.
int RunDesktop(const Options& options, const std::function<void()>& startGame = {});

}  // namespace app
