#include "app/GameSession.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace app {
namespace {

extern "C" void OnTerminate(int) { engine::Application::Quit(); }

void RunHeadless(const Options& options) {
    auto& world = engine::World::Current();
    if (options.frames) {
        // A fixed step keeps scripted runs repeatable.
        for (long i = 0; i < *options.frames && !engine::Application::QuitRequested(); ++i) world.Step(1.0 / 60.0);
        return;
    }
    engine::SteadyClock clock;
    double last = clock.Now();
    while (!engine::Application::QuitRequested()) {
        const int fps = engine::Application::TargetFrameRate() > 0 ? engine::Application::TargetFrameRate() : 60;
        const double now = clock.Now();
        world.Step(now - last);
        last = now;
        clock.SleepFor(1.0 / fps - (clock.Now() - now));
    }
}

}  // namespace

int RunGame(const Options& options) {
    std::signal(SIGINT, OnTerminate);
    std::signal(SIGTERM, OnTerminate);

    engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());
    engine::AssetFiles::SetRoot(options.assetsDir.empty() ? std::string(MB_ASSET_DIR) : options.assetsDir);

    try {
        const std::filesystem::path dir =
            options.dataDir.empty() ? engine::DataDirectory::Default() : std::filesystem::path(options.dataDir);
        engine::PlayerPrefs::SetStore(engine::SqlitePrefsStore::Open(engine::DataDirectory::PrefsFile(dir).string()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "merge-battle: cannot open the saved progress: %s\n", e.what());
        return kExitFailure;
    }

    int code = kExitOk;
    try {
        engine::Application::SetLaunchExternal(!options.headless);
        RunHeadless(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The game stopped: ") + e.what());
        code = kExitFailure;
    }

    engine::World::Current().SendApplicationQuit();
    engine::PlayerPrefs::Save();
    engine::World::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    return code;
}

}  // namespace app
