/*
 * Fills the engine's registries with the game's layers, sounds, templates, assets and scenes.
 * Battle, reward, runner and track data are loaded first, so a failure there throws before this
 * function has registered anything. The sound settings and the interface animations are read
 * later, in the middle of the registrations.
 */
#include "game/content/GameContent.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "game/content/BattleContent.h"
#include "game/content/BattleDataLoader.h"
#include "game/content/BoardScene.h"
#include "game/content/GameScene.h"
#include "game/content/HomeRewardsLoader.h"
#include "game/content/MRecCollapsibleTemplate.h"
#include "game/content/NativeInterstitialTemplate.h"
#include "game/content/RunnerBuilder.h"
#include "game/content/RunnerContent.h"
#include "game/content/RunnerDataLoader.h"
#include "game/content/SoundManagerTemplate.h"
#include "game/content/TrackDataLoader.h"
#include "game/content/SoundSettingsLoader.h"
#include "game/framework/ui/UIAnimationLoader.h"

namespace content {

void RegisterGameContent() {
    // Every data file is read before anything is registered: the game must not start on bad data.
    const BattleData battle = BattleDataLoader::LoadAll();
    // Needs the battle data first, because the rewards are loaded against the number of boss
    // levels.
    std::shared_ptr<HomeRewards> rewards = HomeRewardsLoader::Load(battle.BossLevels.size());
    const RunnerData runner = RunnerDataLoader::Load();
    const std::vector<TrackData> tracks = TrackDataLoader::Load();

    // Layers come before the templates and scenes, whose builders look them up by name.
    engine::LayerMask::AddLayer("SlotInArea");
    engine::LayerMask::AddLayer("Unit");
    engine::LayerMask::AddLayer("Board");
    RunnerBuilder::RegisterLayers();

    engine::AudioClips::LoadList(SoundSettingsLoader::kClipsFile);
    // The clip list is loaded just before the sound manager's template is registered with its
    // settings.
    SoundManagerTemplate::Register(SoundSettingsLoader::Load());
    com::zelk::ui::runtime::UIAnimationLoader::RegisterFolder("ui");
    BattleContent::Register(battle, tracks);
    // Gives up this function's pointer; rewards must not be used after this line.
    engine::Resources::RegisterAsset(HomeRewards::kAssetName, std::move(rewards));
    RunnerContent::Register(runner);
    // Registers the builder under the scene's name; the scene's objects are made when it is built.
    GameScene::Register();
    BoardScene::Register();
    MRecCollapsibleTemplate::Register();
    NativeInterstitialTemplate::Register();
}

}  // namespace content
