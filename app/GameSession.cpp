/*
 * Takes the game from parsed options to an exit code. RunGame seeds the random generator, sets the
 * asset folder, registers the game data and opens the saved progress. Only then does it enter
 * RunDesktop, which calls back into StartGame to create the development aids and load the scene.
 * Handled failures before the loop are printed to stderr and return at once, while a standard
 * exception out of the loop is logged and still passes through the shutdown at the end.
 */
#include "app/GameSession.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "app/ArenaShortcut.h"
#include "app/DesktopRunner.h"
#include "app/RunShortcut.h"
#include "app/ScreenOpener.h"
#include "engine/core/Application.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/battle/ScreenShot.h"
#include "game/battle/UserData.h"
#include "game/content/GameContent.h"
#include "game/content/GameScene.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/ServiceAssets.h"
#include "game/services/gma/GmaMediation.h"
#include "game/services/max/MaxMediation.h"
#include "sdk/common/LocalSdks.h"

namespace app {
namespace {

extern "C" void OnTerminate(int) {
    engine::Application::Quit();
}

// RunGame looks these up once the data is registered; a name added here makes the game refuse to
// start without that template.
const char* const kMandatoryTemplates[] = {"GameConfig", "SoundManager"};

// Until the loading screen exists the game opens on the home screen of the scene "Game". The
// development aids live on objects of their own that outlast scene loads.
void StartGame(const Options& options) {
    if (!options.captureDir.empty()) {
        engine::GameObject* aid = engine::GameObject::Create("[ScreenShot]");
        aid->AddComponent<ScreenShot>()->screenshotFolder = options.captureDir;
        engine::DontDestroyOnLoad(aid);
    }
    if (options.arenaLevel) {
        // The level is set before the scene is loaded further down, so that the scene comes up on
        // it. If a run level is given as well, it is written later and replaces this one.
        UserData::SetCurrentLevel(*options.arenaLevel);
        engine::GameObject* shortcut = engine::GameObject::Create("[ArenaShortcut]");
        shortcut->AddComponent<ArenaShortcut>()->StartFight = options.fight;
        engine::DontDestroyOnLoad(shortcut);
    }
    if (options.runLevel) {
        UserData::SetCurrentLevel(*options.runLevel);
        engine::GameObject* shortcut = engine::GameObject::Create("[RunShortcut]");
        shortcut->AddComponent<RunShortcut>()->crowd = options.runCrowd;
        engine::DontDestroyOnLoad(shortcut);
    }
    if (!options.openScreen.empty()) ScreenOpener::Create(options.openScreen);
    // The ad networks start here until the start-up sequence does it.
    Zelk::Service::AdsService::Instance()->Initialize();
    engine::SceneManager::LoadScene(GameScene::kName);
}

}  // namespace

void RegisterGameData() {
    content::RegisterGameContent();
    Zelk::Service::ServiceAssets::Register();
    // The factory is given a function, not an object: the network component is created on
    // whichever owner is passed at the time of the call. The owner keeps the component, and the
    // returned pointer only refers to it.
    Zelk::Service::MediationFactory::Register(Zelk::Service::IAAMediationFlag::Max,
                                              [](engine::GameObject& owner) -> Zelk::Service::IMediation* {
                                                  return owner.AddComponent<Zelk::Service::MaxMediation>();
                                              });
    Zelk::Service::MediationFactory::Register(Zelk::Service::IAAMediationFlag::GMA,
                                              [](engine::GameObject& owner) -> Zelk::Service::IMediation* {
                                                  return owner.AddComponent<Zelk::Service::GmaMediation>();
                                              });
}

int RunGame(const Options& options) {
    // The handlers ask for a quit, so the loop can end between frames and the shutdown below can
    // run. A headless run puts its own handlers in their place and restores these when it ends.
    std::signal(SIGINT, OnTerminate);
    std::signal(SIGTERM, OnTerminate);

    // The test is for presence, not value, so --seed 0 is a fixed seed like any other.
    engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());
    engine::AssetFiles::SetRoot(options.assetsDir.empty() ? std::string(MB_ASSET_DIR) : options.assetsDir);

    // Bad game data would break levels later on; refuse to start instead.
    try {
        RegisterGameData();
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "merge-battle: the game's data is broken: %s\n", e.what());
        return kExitFailure;
    }
    // The game must not run on empty configuration: its configuration templates are mandatory.
    for (const char* name : kMandatoryTemplates) {
        if (!engine::Resources::FindTemplate(name)) {
            std::fprintf(stderr,
                         "merge-battle: the object template '%s' is missing; the game cannot start.\n", name);
            return kExitFailure;
        }
    }

    std::filesystem::path dataDir;
    try {
        dataDir = options.dataDir.empty() ? engine::DataDirectory::Default()
                                          : std::filesystem::path(options.dataDir);
        // The store has to be in place before the loop starts, because StartGame may set the
        // current level.
        engine::PlayerPrefs::SetStore(
            engine::SqlitePrefsStore::Open(engine::DataDirectory::PrefsFile(dataDir).string()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "merge-battle: cannot open the saved progress: %s\n", e.what());
        return kExitFailure;
    }
    sdk::LocalSdks::Install(dataDir);

    int code = kExitOk;
    // The exception becomes an exit code here, so progress made before it can still be saved
    // below.
    try {
        engine::Application::SetLaunchExternal(!options.headless);
        code = RunDesktop(options, [&options] { StartGame(options); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The game stopped: ") + e.what());
        code = kExitFailure;
    }

    // The order matters: objects can still change preferences when told of the quit, and Save then
    // stores them. The store is removed only after the world has been reset, so objects being torn
    // down still find one.
    engine::World::Current().SendApplicationQuit();
    engine::PlayerPrefs::Save();
    engine::World::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    return code;
}

}  // namespace app
