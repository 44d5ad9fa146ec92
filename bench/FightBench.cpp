#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameManager.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "game/content/GameContent.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Frames timed per fight: the first two seconds, while every fighter is still on its feet.
constexpr int kFramesPerFight = 120;

// A full board on each side of a boss fight, melee in front and ranged behind.
void SetUpFight() {
    // A new world is a new start-up: the content and the asset folder are registered again.
    engine::World::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    content::RegisterGameContent();
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
    UnitSaveGrid board{};
    auto layout = std::make_shared<LevelBattleDataSO>();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            const CharacterID id = row == 2 ? CharacterID::R5 : CharacterID::M5;
            board[static_cast<size_t>(row)][static_cast<size_t>(col)] = UnitSave{id};
            layout->Enemies.push_back({id, col, row});
        }
    UserData::SaveMatrixUnitData(board);
    GameConfig::Instance()->BossLevels = {layout, layout, layout, layout, layout, layout};
    engine::SceneManager::LoadScene(BoardScene::kBoss);
    engine::World::Current().RunFrames(2, kFrame);
    ArenaManager::Instance()->StartBattle();
}

// The frame cost of a 15-against-15 fight: targeting, movement, wind-ups, strikes, projectiles,
// hit effects and the physics of 30 solid bodies.
void BM_FightFifteenAgainstFifteen(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpFight();
        state.ResumeTiming();
        for (int i = 0; i < kFramesPerFight; ++i) engine::World::Current().Step(kFrame);
        frames += kFramesPerFight;
    }
    state.SetItemsProcessed(frames);
    // Seconds per frame, printed in the benchmark's time units.
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(GameManager::Instance());
    engine::World::Reset();
}
BENCHMARK(BM_FightFifteenAgainstFifteen)->Unit(benchmark::kMillisecond);

// What the window draws of that fight half a second in, every fighter posed mid-stride: figures,
// health bars and level badges over the arena, projected and sorted.
void BM_RenderListFightScene15v15(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    engine::PlayerPrefs::UseMemoryStore();
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    content::RegisterGameContent();
    SetUpFight();
    engine::World::Current().RunFrames(30, kFrame);
    const engine::Camera* camera = engine::Camera::Main();
    engine::RenderList list;
    for (auto _ : state) {
        list.Build(*camera, 1080, 1920);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    engine::World::Reset();
}
BENCHMARK(BM_RenderListFightScene15v15)->Unit(benchmark::kMicrosecond);

}  // namespace
