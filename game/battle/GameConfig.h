#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/battle/CharacterDataSO.h"
#include "game/battle/CharacterID.h"
#include "game/battle/LevelBattleDataSO.h"
#include "game/battle/VFXType.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CharacterUnit;

// The game's tunable numbers, its level lists, the fighter template and the pooled hit and merge
// effects. Made on first use from the object template "GameConfig", which fills the fields from the
// game's data; it lives to the end of the run.
class GameConfig : public com::zelk::pattern::singleton::Singleton<GameConfig> {
  public:
    static com::zelk::pattern::singleton::ResourceAttribute Resource() {
        return com::zelk::pattern::singleton::ResourceAttribute(std::string("GameConfig"));
    }

    GameConfig() = default;
    ~GameConfig() override;

    int CoinBuyUnitStart = 100;
    int CoinStepBuyUnit = 305;
    int CoinWinNormalStart = 200;
    int CoinStepWinNormal = 300;
    int CoinWinChallengeStart = 6000;
    int CoinStepWinChallenge = 900;
    // Coins for beating boss i.
    std::vector<int> CoinWinBosses;
    // Normal level templates; each builds an object with a LevelController at its root.
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> Levels;
    std::vector<std::shared_ptr<const LevelBattleDataSO>> ChallengeLevels;
    std::vector<std::shared_ptr<const LevelBattleDataSO>> BossLevels;
    // Every fighter is a copy of this template; it carries a CharacterUnit.
    std::shared_ptr<const engine::ObjectTemplate> CharacterUnitPrefab;
    std::vector<std::shared_ptr<const CharacterDataSO>> CharacterDatas;

    // Set by the template: the parent of every pooled effect and the two effect templates.
    engine::Ref<engine::Transform> _vfxContainer;
    std::shared_ptr<const engine::ObjectTemplate> _objVfxHit;
    std::shared_ptr<const engine::ObjectTemplate> _objVfxMerge;

    void Awake() override;
    bool WantsFrameCallbacks() const override { return false; }

    // A new fighter of that kind and side under parent; the caller places it. None (with an error in
    // the log) when the fighter template cannot be made.
    CharacterUnit* SpawnCharacterUnit(bool isPlayer, CharacterID characterID, engine::Transform* parent);
    // The stats of a kind; none when the configuration has none.
    std::shared_ptr<const CharacterDataSO> FindCharacterData(CharacterID characterID) const;

    // An active effect from the pool of that type (the hit pool for anything but Merge), reused before
    // a new one is made. The taker places it.
    engine::GameObject* GetObjVFX(VFXType type);
    // Gives an effect back to its pool; an inactive one, or one of another type, is left alone.
    void ReleaseVFX(VFXType type, engine::GameObject* item);

    // Price of the next fighter of a family with `countBought` of it bought so far.
    int PriceBuyUnit(int countBought) const;
    int PriceNextMeleeUnit() const;
    int PriceNextRangeUnit() const;
    // The next melee price plus the next ranged price: coin offers, chests and the wheel's coins.
    int PriceSumNextUnits() const;

    // Coins for winning normal or challenge level `level` (the number before the win raises it).
    // Levels below 1 count as level 1.
    int CoinWinNormal(int level) const;
    int CoinWinChallenge(int level) const;
    // Coins for beating boss `bossIndex`; an index past the list counts as the nearest boss.
    int CoinWinBoss(int bossIndex) const;

    // Normal levels repeat in a cycle after the last template.
    std::shared_ptr<const engine::ObjectTemplate> LevelTemplate(int level) const;
    // After the last challenge layout the ladder starts over from the first one.
    std::shared_ptr<const LevelBattleDataSO> ChallengeLevel(int level) const;
    std::shared_ptr<const LevelBattleDataSO> BossLevel(int bossIndex) const;

  private:
    using EffectPool = engine::ObjectPool<engine::Ref<engine::GameObject>>;
    std::unique_ptr<EffectPool> MakePool(VFXType type);
    EffectPool* PoolOf(VFXType type);

    // Declared before the pools so that it outlives them.
    bool tearingDown_ = false;
    std::unique_ptr<EffectPool> _poolVFXMerge;
    std::unique_ptr<EffectPool> _poolVFXHit;
};
