#pragma once

#include "app/CommandLine.h"

namespace app {

// Everything between the command line and the main loop: seed, data files, the preferences store,
// the game's content. Returns the process exit code.
int RunGame(const Options& options);

// The game's content, the services' assets and the ad networks this build has, as a run starts
// with them. Throws engine::DataError when the game's data is bad.
void RegisterGameData();

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

}  // namespace app
