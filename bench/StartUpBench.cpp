#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/content/GameContent.h"
#include "game/content/LoadingScene.h"
#include "game/services/ads/AdsService.h"
#include "game/services/core/BootstrapperService.h"
#include "game/services/core/ServiceAssets.h"
#include "game/services/gma/GoogleMobileAdsController.h"
#include "game/ui/Loading.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/consent/LocalConsent.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A new world of a returning player (consent kept, so the time runs at once) with the stand-ins in
// memory, ready for the services' start-up.
void PrepareStartUp() {
    engine::World::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    content::RegisterGameContent();
    Zelk::Service::ServiceAssets::Register();
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
    CameraFollow::ResetStaticsForTests();
    Loading::ResetStaticsForTests();
    Zelk::Service::AdsService::ResetStaticsForTests();
    Oxle::GoogleMobileAds::GoogleMobileAdsController::ResetStaticsForTests();
    auto consent = std::make_shared<sdk::consent::LocalConsent>();
    consent->SetFormRequired(true);
    consent->AnswerInAdvance(sdk::consent::ConsentAnswer::Accepted);
    consent->Update({}, nullptr);
    engine::World::Current().RunFrames(2, kFrame);
    consent->LoadAndShowConsentFormIfRequired(nullptr);
    engine::World::Current().RunFrames(2, kFrame);
    sdk::consent::ConsentSdk::Install(consent);
}

// A start-up from the services object to the activated scene "Game": the template, the loading
// screen's 11 s of game time at 60 frames a second, the background load and the scene's build.
void BM_StartUpFromServicesToGame(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareStartUp();
        state.ResumeTiming();
        BootstrapperService::Execute();
        engine::SceneManager::LoadScene(LoadingScene::kName);
        int run = 0;
        while (engine::SceneManager::GetActiveSceneName() != "Game" && run < 2000) {
            engine::World::Current().Step(kFrame);
            ++run;
        }
        frames += run;
        if (run >= 2000) state.SkipWithError("the scene Game never activated");
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    engine::World::Reset();
    sdk::consent::ConsentSdk::Install(nullptr);
}
BENCHMARK(BM_StartUpFromServicesToGame)->Unit(benchmark::kMillisecond);

}  // namespace
