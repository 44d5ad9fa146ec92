/*
 * Turns a checked BattleData and a list of tracks into named assets and object templates in
 * engine::Resources. The templates are closures that run later, when an object is made from them,
 * so each one holds its own copy of, or a shared pointer to, the data it needs. The "GameConfig"
 * closure finds the fighter, effect and level templates by name when it runs, so those must be
 * registered by then. Layouts and fighter stats are shared between the assets, the templates and
 * the config, not duplicated.
 */
#include "game/content/BattleContent.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/VFXEvent.h"
#include "game/content/BattleDataLoader.h"
#include "game/content/CharacterUnitTemplate.h"
#include "game/content/LevelTemplate.h"
#include "game/content/TrackDataLoader.h"

using engine::GameObject;
using engine::Resources;
using engine::Transform;

namespace {

// The digit count is a minimum width, so longer numbers are never cut to it: with 2 digits, 7
// gives "Level_07" and 123 gives "Level_123". The 16-byte buffer holds any 32-bit int at the small
// widths used here.
std::string Numbered(const char* prefix, int number, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", digits, number);
    return prefix + std::string(buf);
}

// A short burst that plays each time the pool hands the effect out and gives it back once it is over.
void RegisterEffect(const char* name, const char* objectName, VFXType type) {
    // The closure keeps the objectName pointer, not its text, so the string must outlive the
    // template. The callers pass string literals, which do.
    Resources::RegisterTemplate(name, [objectName, type](Transform* parent) {
        GameObject* root = GameObject::Create(objectName, parent);
        auto* particles = root->AddComponent<engine::ParticleSystem>();
        engine::ParticleSystem::Settings& settings = particles->GetSettings();
        const bool merge = type == VFXType::Merge;
        settings.duration = merge ? 0.5f : 0.2f;
        // With the steady rate at zero, the burst at time 0 is the only emission set up here: 24
        // particles for a merge, 8 for any other type.
        settings.rateOverTime = 0;
        settings.bursts = {{0.0f, merge ? 24 : 8}};
        settings.startLifetime = merge ? 0.6f : 0.3f;
        settings.startSpeed = merge ? 2.0f : 3.0f;
        settings.startSize = merge ? 0.25f : 0.12f;
        settings.startColor = merge ? engine::Color(1.0f, 0.82f, 0.2f) : engine::Color(1.0f, 0.95f, 0.8f);
        settings.shapeRadius = merge ? 0.3f : 0.1f;
        root->AddComponent<VFXEvent>()->SetType(type);
        return root;
    });
}

// A vector of shared_ptr<T> does not convert to a vector of shared_ptr<const T>, so the pointers
// are converted one by one. The new list shares ownership of the same objects and gives read-only
// access to them.
template <typename T>
std::vector<std::shared_ptr<const T>> Shared(const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

// Level numbers start at 1. The registration and the lookup in the config template both build the
// name here, which keeps them in step.
std::string BattleContent::LevelTemplateName(int levelNumber) {
    return Numbered("Levels/Level_", levelNumber, 2);
}

// Both arguments are complete before the other overload begins, so an exception while loading
// leaves before the first registration.
void BattleContent::Register() {
    Register(BattleDataLoader::LoadAll(), TrackDataLoader::Load());
}

void BattleContent::Register(const BattleData& source, const std::vector<TrackData>& tracks) {
    // The config template owns this copy, so it still works after the caller's source is gone. The
    // copy is shallow: its lists point to the same fighters and layouts as the source.
    auto data = std::make_shared<const BattleData>(source);

    // Every kind shares the fighter's state machine and skeleton.
    auto fighterStates = engine::AnimatorController::LoadByName("Fighter");
    auto fighterSkeleton = engine::skeleton::SkeletonDataAsset::LoadByName("Fighter");
    // The const on the data does not reach through the pointers, so filling these fields also
    // changes the caller's fighters. A fighter that already has a controller or skeleton keeps it.
    for (const auto& character : data->CharacterDatas) {
        if (!character->AnimatorController) character->AnimatorController = fighterStates;
        if (!character->SkeletonDataAsset) character->SkeletonDataAsset = fighterSkeleton;
        Resources::RegisterAsset(character->GetName(), character);
    }
    // Normal and challenge assets count from 1 with two digits, boss assets from 0 with one. The
    // first names are "Normal_01", "Challenge_01" and "Boss_0", and any lookup by name has to
    // follow that.
    for (size_t i = 0; i < data->NormalLevels.size(); ++i)
        Resources::RegisterAsset(Numbered("LevelBattleData/Normal_", static_cast<int>(i + 1), 2),
                                 data->NormalLevels[i]);
    for (size_t i = 0; i < data->ChallengeLevels.size(); ++i)
        Resources::RegisterAsset(Numbered("LevelBattleData/Challenge_", static_cast<int>(i + 1), 2),
                                 data->ChallengeLevels[i]);
    for (size_t i = 0; i < data->BossLevels.size(); ++i)
        Resources::RegisterAsset(Numbered("LevelBattleData/Boss_", static_cast<int>(i), 1),
                                 data->BossLevels[i]);

    // The config template finds the fighter template under kCharacterUnitTemplate. Changing one of
    // the two constants without the other stops the build here instead of failing at a lookup.
    static_assert(std::string_view(kCharacterUnitTemplate) == CharacterUnitTemplate::kName);
    CharacterUnitTemplate::Register();
    RegisterEffect(kVfxHitTemplate, "VFX_Hit", VFXType::Hit);
    RegisterEffect(kVfxMergeTemplate, "VFX_Merge", VFXType::Merge);

    // With 3 tracks, level 5 (i = 4) runs tracks[1]. An empty track list falls back to a default
    // TrackData, which also avoids a modulo by zero.
    for (size_t i = 0; i < data->NormalLevels.size(); ++i) {
        const std::string objectName = Numbered("Level_", static_cast<int>(i + 1), 2);
        std::shared_ptr<const LevelBattleDataSO> layout = data->NormalLevels[i];
        // A level without a track of its own runs the one of its place in the cycle.
        const TrackData track = tracks.empty() ? TrackData{} : tracks[i % tracks.size()];
        // The closure captures the name, layout pointer and track by value, because the loop
        // variables and the tracks argument are gone by the time a level is built.
        Resources::RegisterTemplate(LevelTemplateName(static_cast<int>(i + 1)),
                                    [objectName, layout, track](Transform* parent) {
                                        return LevelTemplate::Build(parent, objectName, layout, track);
                                    });
    }

    // The lookups in this closure run each time a config object is made, not now, so they see
    // whatever is registered under those names at that moment.
    Resources::RegisterTemplate(kGameConfigTemplate, [data](Transform* parent) {
        GameObject* root = GameObject::Create("GameConfig", parent);
        GameObject* container = GameObject::Create("VFXContainer", root->GetTransform());
        auto* config = root->AddComponent<GameConfig>();
        config->CoinBuyUnitStart = data->CoinBuyUnitStart;
        config->CoinStepBuyUnit = data->CoinStepBuyUnit;
        config->CoinWinNormalStart = data->CoinWinNormalStart;
        config->CoinStepWinNormal = data->CoinStepWinNormal;
        config->CoinWinChallengeStart = data->CoinWinChallengeStart;
        config->CoinStepWinChallenge = data->CoinStepWinChallenge;
        config->CoinWinBosses = data->CoinWinBosses;
        // Levels[i] is the template of level i + 1, the same indexing as NormalLevels, so the
        // order must not change.
        for (size_t i = 0; i < data->NormalLevels.size(); ++i)
            config->Levels.push_back(Resources::FindTemplate(LevelTemplateName(static_cast<int>(i + 1))));
        config->ChallengeLevels = Shared(data->ChallengeLevels);
        config->BossLevels = Shared(data->BossLevels);
        config->CharacterUnitPrefab = Resources::FindTemplate(kCharacterUnitTemplate);
        config->CharacterDatas = Shared(data->CharacterDatas);
        config->_vfxContainer = container->GetTransform();
        config->_objVfxHit = Resources::FindTemplate(kVfxHitTemplate);
        config->_objVfxMerge = Resources::FindTemplate(kVfxMergeTemplate);
        return root;
    });
}
