#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/core/RouteTableProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/content/GameContent.h"
#include "game/content/GameScene.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The idle home screen of the scene "Game" with every popup built (settings, boss fights, daily
// challenge, level rewards, lucky box and spin, rating) and the offline screen's per-frame watch over
// the machine's own route tables: what a frame costs while the player looks at the home screen.
void BM_IdleHomeScreenFrame(benchmark::State& state) {
    engine::World::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    engine::Screen::SetSize(1080, 1920);
    content::RegisterGameContent();
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
    UserData::SetCurrentLevel(9);
    UserData::SetIsOpenedRating(true);
    UserData::SetIsUnlockChallengeMode(true);
    UserData::SetThisLevelIsOpenedBossFightPanel(8);
    auto probe = std::make_shared<engine::RouteTableProbe>();
    engine::Application::SetReachabilitySource([probe] { return probe->Read(); });
    engine::SceneManager::LoadScene(GameScene::kName);
    engine::World::Current().RunFor(2.0);
    int64_t frames = 0;
    for (auto _ : state) {
        engine::World::Current().Step(kFrame);
        ++frames;
    }
    state.SetItemsProcessed(frames);
    // Seconds per frame, printed in the benchmark's time units.
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(com::zelk::ui::runtime::UIManager::GetPanel<HomePanel>());
    engine::World::Reset();
}
BENCHMARK(BM_IdleHomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
