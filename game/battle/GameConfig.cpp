/*
 * Turns the configured data into what a battle asks for: pooled effects, fighters, prices, rewards
 * and level layouts. Awake builds the two effect pools and must run before an effect is requested;
 * effects then circulate between GetObjVFX and ReleaseVFX. Fighters are built from one template
 * and given the stats of their kind. Amounts are summed in 64 bits and saturated, while level
 * lists either wrap round or stop at their ends.
 */
#include "game/battle/GameConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/UserData.h"
#include "game/battle/VFXEvent.h"

namespace {

// Rewards and prices grow with the level; a saturated sum beats a wrapped one.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Levels count from 1; zero and negative levels act as level 1, so the result is never negative
// and can be used as an index.
int StepsFromFirstLevel(int level) {
    return std::max(level, 1) - 1;
}

// Wraps past the end: with three entries, level 4 gives the first again. An empty list gives null.
template <typename T>
std::shared_ptr<const T> Cycled(const std::vector<std::shared_ptr<const T>>& list, int level) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(StepsFromFirstLevel(level)) % list.size()];
}

// Stops at the ends instead of wrapping: with three entries, index 7 gives the last and -1 the
// first. The pointer leads into the list, so changing the list may invalidate it.
template <typename T>
const T* Nearest(const std::vector<T>& list, int index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

// The body runs before the members are destroyed, so callbacks from a dying pool already see the
// flag.
GameConfig::~GameConfig() {
    // Pooled effects die with their container; the pools must not destroy them a second time.
    tearingDown_ = true;
}

void GameConfig::Awake() {
    _poolVFXMerge = MakePool(VFXType::Merge);
    _poolVFXHit = MakePool(VFXType::Hit);
}

// The callbacks hold this object's address, so a pool must not outlive it. The template is read
// when an effect is made, not here.
std::unique_ptr<GameConfig::EffectPool> GameConfig::MakePool(VFXType type) {
    auto create = [this, type]() -> engine::Ref<engine::GameObject> {
        const auto& effectTemplate = type == VFXType::Merge ? _objVfxMerge : _objVfxHit;
        if (!effectTemplate) return nullptr;
        return engine::Instantiate(*effectTemplate, _vfxContainer.Get());
    };
    auto onGet = [](engine::Ref<engine::GameObject>& item) {
        if (item) item->SetActive(true);
    };
    // Switching the effect off also marks it as returned, which ReleaseVFX relies on.
    auto onRelease = [](engine::Ref<engine::GameObject>& item) {
        if (item) item->SetActive(false);
    };
    auto onDestroy = [this](engine::Ref<engine::GameObject>& item) {
        if (!tearingDown_ && item) engine::Destroy(item.Get());
    };
    return std::make_unique<EffectPool>(create, onGet, onRelease, onDestroy, true, 10, 10000);
}

GameConfig::EffectPool* GameConfig::PoolOf(VFXType type) {
    switch (type) {
        case VFXType::Merge:
            return _poolVFXMerge.get();
        case VFXType::Hit:
            return _poolVFXHit.get();
    }
    return nullptr;
}

engine::GameObject* GameConfig::GetObjVFX(VFXType type) {
    EffectPool* pool = type == VFXType::Merge ? _poolVFXMerge.get() : _poolVFXHit.get();
    if (!pool) {
        engine::Log::Error("The game configuration has no effect pools yet.");
        return nullptr;
    }
    // An effect destroyed while it waited in the pool is skipped.
    engine::Ref<engine::GameObject> item;
    // The count is read before Get changes it. An empty result from a waiting item means it died,
    // so the next is tried; an empty result from a fresh one means none can be made, and the loop
    // ends.
    for (;;) {
        const bool reused = pool->CountInactive() > 0;
        item = pool->Get();
        if (item || !reused) break;
    }
    if (!item) {
        engine::Log::Error(std::string("The game configuration cannot make a ") +
                           (type == VFXType::Merge ? "merge" : "hit") +
                           " effect: it has no template for it.");
        return nullptr;
    }
    return item.Get();
}

void GameConfig::ReleaseVFX(VFXType type, engine::GameObject* item) {
    // An inactive effect counts as already returned, so a second release does nothing. Callers
    // must hand it back while it is still active.
    if (!engine::IsLive(item) || !item->ActiveSelf()) return;
    EffectPool* pool = PoolOf(type);
    if (!pool) return;
    // A pool hands out whatever it was given; an effect of the other type must not get in.
    const VFXEvent* tag = item->GetComponent<VFXEvent>();
    if (!tag || tag->Type() != type) {
        engine::Log::Error("'" + item->GetName() +
                           "' is not a pooled effect of the type it was given back as.");
        return;
    }
    pool->Release(engine::Ref<engine::GameObject>(item));
}

// Skips empty entries; if two share an ID, the first wins.
std::shared_ptr<const CharacterDataSO> GameConfig::FindCharacterData(CharacterID characterID) const {
    for (const auto& data : CharacterDatas)
        if (data && data->ID == characterID) return data;
    return nullptr;
}

CharacterUnit* GameConfig::SpawnCharacterUnit(bool isPlayer, CharacterID characterID,
                                              engine::Transform* parent) {
    std::shared_ptr<const CharacterDataSO> data = FindCharacterData(characterID);
    // Missing stats are logged but do not stop the spawn: the fighter still appears, and without
    // data it never acts.
    if (!data)
        engine::Log::Error("The game configuration has no data for the fighter kind " +
                           std::string(ToString(characterID)) + ".");
    if (!CharacterUnitPrefab) {
        engine::Log::Error("The game configuration has no fighter template.");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*CharacterUnitPrefab, parent);
    if (!object) {
        engine::Log::Error("The fighter template built nothing.");
        return nullptr;
    }
    auto* unit = object->GetComponent<CharacterUnit>();
    if (!unit) {
        engine::Log::Error("The fighter template has no CharacterUnit.");
        // Removes the half-made object, so a failed spawn leaves nothing under the parent.
        engine::DestroyImmediate(object);
        return nullptr;
    }
    unit->SetData(isPlayer, std::move(data));
    return unit;
}

// With a start of 100 and a step of 50, three earlier purchases give 250. A negative count is
// taken as zero.
int GameConfig::PriceBuyUnit(int countBought) const {
    return Saturate(std::int64_t{CoinBuyUnitStart} +
                    std::int64_t{CoinStepBuyUnit} * std::max(countBought, 0));
}

int GameConfig::PriceNextMeleeUnit() const {
    return PriceBuyUnit(UserData::CountBuyMeleeUnit());
}
int GameConfig::PriceNextRangeUnit() const {
    return PriceBuyUnit(UserData::CountBuyRangeUnit());
}
// One of each family. Both prices may already be at the limit, so their sum is widened and
// saturated again.
int GameConfig::PriceSumNextUnits() const {
    return Saturate(std::int64_t{PriceNextMeleeUnit()} + PriceNextRangeUnit());
}

int GameConfig::CoinWinNormal(int level) const {
    return Saturate(std::int64_t{CoinWinNormalStart} +
                    std::int64_t{CoinStepWinNormal} * StepsFromFirstLevel(level));
}

int GameConfig::CoinWinChallenge(int level) const {
    return Saturate(std::int64_t{CoinWinChallengeStart} +
                    std::int64_t{CoinStepWinChallenge} * StepsFromFirstLevel(level));
}

// Past the last boss the last reward repeats; with no rewards configured it is 0.
int GameConfig::CoinWinBoss(int bossIndex) const {
    const int* coins = Nearest(CoinWinBosses, bossIndex);
    return coins ? *coins : 0;
}

std::shared_ptr<const engine::ObjectTemplate> GameConfig::LevelTemplate(int level) const {
    return Cycled(Levels, level);
}

std::shared_ptr<const LevelBattleDataSO> GameConfig::ChallengeLevel(int level) const {
    return Cycled(ChallengeLevels, level);
}

// Unlike the other levels, bosses do not cycle: a high index stays on the last layout.
std::shared_ptr<const LevelBattleDataSO> GameConfig::BossLevel(int bossIndex) const {
    const auto* layout = Nearest(BossLevels, bossIndex);
    return layout ? *layout : nullptr;
}
