/*
 * Checks the game's configuration: prices and rewards, the choice of levels, the making of
 * fighters and the pools of effects. Number and list checks use a bare configuration with the
 * code's defaults, so shipped data cannot change them. The singleton, fighter and pool checks
 * build it from the shipped assets. Because the configuration is a static singleton, the fixture
 * resets it on both sides of each test. The pool tests take an effect, give it back by hand or
 * through its particles, and see which object comes out next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/LevelController.h"
#include "game/battle/UserData.h"
#include "game/battle/VFXEvent.h"
#include "game/content/BattleContent.h"
#include "game/content/BattleDataLoader.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

class GameConfigTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clears an instance left by earlier tests, so the first call to Instance in this test
        // makes a new one.
        GameConfig::ResetStaticsForTests();
    }
    void TearDown() override {
        // The world goes first and the statics after it, so nothing torn down with the world can
        // leave a new static reference behind.
        EngineTest::TearDown();
        GameConfig::ResetStaticsForTests();
    }

    // A configuration with the code's defaults, on an object of its own.
    GameConfig* BareConfig() { return GameObject::Create("config")->AddComponent<GameConfig>(); }

    // The one made from the shipped data through the "GameConfig" template.
    GameConfig* ShippedConfig() {
        // The asset root is global. It points at the shipped data only while the content registers
        // and is then put back, so other tests are not affected.
        const std::string previous = engine::AssetFiles::Root();
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        BattleContent::Register();
        engine::AssetFiles::SetRoot(previous);
        // Must follow Register: the singleton is built from a template that registration provides.
        return GameConfig::Instance();
    }
};

TEST_F(GameConfigTest, PricesAndRewardsWithTheDefaults) {
    const GameConfig* config = BareConfig();
    // With the defaults the price is 100 plus 305 for each unit already bought: 100, 405, 710,
    // 1015.
    EXPECT_EQ(config->PriceBuyUnit(0), 100);
    EXPECT_EQ(config->PriceBuyUnit(1), 405);
    EXPECT_EQ(config->PriceBuyUnit(2), 710);
    EXPECT_EQ(config->PriceBuyUnit(3), 1015);
    // Melee and ranged purchases are counted apart. Two melee units make the next cost 710, one
    // ranged unit makes the next cost 405, and the sum is 1115.
    UserData::SetCountBuyMeleeUnit(2);
    UserData::SetCountBuyRangeUnit(1);
    EXPECT_EQ(config->PriceNextMeleeUnit(), 710);
    EXPECT_EQ(config->PriceNextRangeUnit(), 405);
    EXPECT_EQ(config->PriceSumNextUnits(), 1115);

    // Normal rewards start at 200 and grow by 300 a level, so level 4 gives 200 + 3 * 300 = 1100.
    // Challenge rewards start at 6000 and grow by 900.
    EXPECT_EQ(config->CoinWinNormal(1), 200);
    EXPECT_EQ(config->CoinWinNormal(2), 500);
    EXPECT_EQ(config->CoinWinNormal(4), 1100);
    EXPECT_EQ(config->CoinWinChallenge(1), 6000);
    EXPECT_EQ(config->CoinWinChallenge(2), 6900);
    EXPECT_EQ(config->CoinWinChallenge(3), 7800);
}

TEST_F(GameConfigTest, LevelNumbersBelowOneCountAsOneAndHugeOnesDoNotWrap) {
    const GameConfig* config = BareConfig();
    // The smallest int matters most: taking one from it before raising it to level 1 would
    // overflow.
    for (int level : {0, -1, -100, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(config->CoinWinNormal(level), 200) << level;
        EXPECT_EQ(config->CoinWinChallenge(level), 6000) << level;
    }
    EXPECT_EQ(config->PriceBuyUnit(-3), 100);
    // 200 + 300 * (level - 1) is far beyond an int here, so the result has to stop at the largest
    // int instead of wrapping to a negative reward. The price of a unit does the same.
    EXPECT_EQ(config->CoinWinNormal(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(config->PriceBuyUnit(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(GameConfigTest, LevelListsCycleAndBossesStayInTheirList) {
    GameConfig* config = BareConfig();
    // With empty lists the lookups give null and a reward of 0; taking a remainder by the list's
    // size would divide by zero.
    EXPECT_EQ(config->LevelTemplate(1), nullptr);
    EXPECT_EQ(config->ChallengeLevel(1), nullptr);
    EXPECT_EQ(config->BossLevel(0), nullptr);
    EXPECT_EQ(config->CoinWinBoss(0), 0);

    std::vector<std::shared_ptr<const engine::ObjectTemplate>> templates;
    for (int i = 0; i < 10; ++i)
        templates.push_back(std::make_shared<engine::ObjectTemplate>(std::to_string(i), nullptr));
    config->Levels = templates;
    // Levels count from 1 and wrap round the list: level 25 of 10 is (25 - 1) % 10 = 4, the fifth
    // template. Levels below 1 give the first one.
    EXPECT_EQ(config->LevelTemplate(1), templates[0]);
    EXPECT_EQ(config->LevelTemplate(10), templates[9]);
    EXPECT_EQ(config->LevelTemplate(11), templates[0]);
    EXPECT_EQ(config->LevelTemplate(25), templates[4]);
    EXPECT_EQ(config->LevelTemplate(0), templates[0]);
    EXPECT_EQ(config->LevelTemplate(-7), templates[0]);

    std::vector<std::shared_ptr<const LevelBattleDataSO>> ladder;
    for (int i = 0; i < 3; ++i) ladder.push_back(std::make_shared<LevelBattleDataSO>());
    config->ChallengeLevels = ladder;
    // The challenge list follows the same rule with three entries: level 4 is (4 - 1) % 3 = 0, the
    // first again.
    EXPECT_EQ(config->ChallengeLevel(3), ladder[2]);
    EXPECT_EQ(config->ChallengeLevel(4), ladder[0]);
    EXPECT_EQ(config->ChallengeLevel(0), ladder[0]);

    config->BossLevels = ladder;
    config->CoinWinBosses = {3000, 6000, 9000};
    // Bosses are counted from 0 and held at the ends instead of wrapping: 5 becomes 2, the last,
    // and -1 becomes 0. The reward uses the same held index, so a boss and its coins stay paired.
    EXPECT_EQ(config->BossLevel(1), ladder[1]);
    EXPECT_EQ(config->CoinWinBoss(1), 6000);
    EXPECT_EQ(config->BossLevel(5), ladder[2]);
    EXPECT_EQ(config->CoinWinBoss(5), 9000);
    EXPECT_EQ(config->BossLevel(-1), ladder[0]);
    EXPECT_EQ(config->CoinWinBoss(-1), 3000);
}

TEST_F(GameConfigTest, TheSingletonIsMadeFromTheGameConfigTemplate) {
    GameConfig* config = ShippedConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetGameObject()->GetName(), "[Singleton]GameConfig");
    // The singleton lives in the scene that is kept when others are loaded, so changing the scene
    // does not lose it.
    EXPECT_EQ(config->GetGameObject()->SceneId(), engine::kDontDestroyOnLoadScene);
    EXPECT_EQ(GameConfig::Instance(), config);
    EXPECT_EQ(config->CharacterDatas.size(), 30u);
    // Bosses and their rewards are two lists matched by index, so new data must extend both
    // together.
    EXPECT_EQ(config->BossLevels.size(), config->CoinWinBosses.size());
    EXPECT_EQ(config->CoinWinBoss(0), 3000);
    // An assertion and not an expectation, since the level taken below is dereferenced.
    ASSERT_GE(config->Levels.size(), 20u);

    // A normal level's template carries its enemy layout.
    GameObject* level = engine::Instantiate(*config->LevelTemplate(2));
    auto* controller = level->GetComponent<LevelController>();
    ASSERT_NE(controller, nullptr);
    // Compares pointers: the controller must share the loaded asset itself, not hold an equal
    // copy.
    EXPECT_EQ(controller->LevelBattleData,
              engine::Resources::LoadAsset<LevelBattleDataSO>("LevelBattleData/Normal_02"));
    EXPECT_FALSE(controller->LevelBattleData->Enemies.empty());
}

TEST_F(GameConfigTest, SpawnedFightersCarryTheirSideAndStats) {
    GameConfig* config = ShippedConfig();
    GameObject* parent = GameObject::Create("units");
    CharacterUnit* unit = config->SpawnCharacterUnit(false, CharacterID::R3, parent->GetTransform());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_FALSE(unit->IsPlayer());
    ASSERT_NE(unit->DataSO(), nullptr);
    EXPECT_EQ(unit->DataSO()->ID, CharacterID::R3);
    // The fighter points at the configuration's own data for its kind, so both see the same stats.
    EXPECT_EQ(unit->DataSO(), config->FindCharacterData(CharacterID::R3));

    // A null parent is allowed, and the fighter is still made.
    CharacterUnit* player = config->SpawnCharacterUnit(true, CharacterID::B1, nullptr);
    EXPECT_TRUE(player->IsPlayer());
    EXPECT_EQ(player->DataSO()->ID, CharacterID::B1);

    // A kind without stats still gives a fighter, and says so.
    CharacterUnit* none = config->SpawnCharacterUnit(true, CharacterID::None, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->DataSO(), nullptr);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "no data for the fighter kind None"));
}

// Adds the shipped configuration to the fixture, after the base SetUp has reset the statics. The
// pointer is not owned; the world keeps the object.
class EffectPoolTest : public GameConfigTest {
  protected:
    void SetUp() override {
        GameConfigTest::SetUp();
        config_ = ShippedConfig();
    }
    GameConfig* config_ = nullptr;
};

TEST_F(EffectPoolTest, ATakenEffectIsActiveUnderTheContainerAndOfItsKind) {
    GameObject* merge = config_->GetObjVFX(VFXType::Merge);
    GameObject* hit = config_->GetObjVFX(VFXType::Hit);
    ASSERT_NE(merge, nullptr);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(merge, hit);
    EXPECT_TRUE(merge->ActiveSelf());
    EXPECT_EQ(merge->GetComponent<VFXEvent>()->Type(), VFXType::Merge);
    EXPECT_EQ(hit->GetComponent<VFXEvent>()->Type(), VFXType::Hit);
    EXPECT_EQ(merge->GetTransform()->GetParent(), config_->_vfxContainer.Get());
    // Anything but Merge takes from the hit pool.
    GameObject* other = config_->GetObjVFX(static_cast<VFXType>(7));
    EXPECT_EQ(other->GetComponent<VFXEvent>()->Type(), VFXType::Hit);
}

TEST_F(EffectPoolTest, AReleasedEffectIsReusedByItsOwnPoolOnly) {
    GameObject* merge = config_->GetObjVFX(VFXType::Merge);
    config_->ReleaseVFX(VFXType::Merge, merge);
    EXPECT_FALSE(merge->ActiveSelf());

    // The merge pool has a free effect at this moment, and the hit pool must make its own instead
    // of borrowing it.
    GameObject* hit = config_->GetObjVFX(VFXType::Hit);
    EXPECT_NE(hit, merge);
    EXPECT_EQ(hit->GetComponent<VFXEvent>()->Type(), VFXType::Hit);
    EXPECT_EQ(config_->GetObjVFX(VFXType::Merge), merge);
    EXPECT_TRUE(merge->ActiveSelf());

    // A hit effect given back as a merge effect stays out of the merge pool.
    config_->ReleaseVFX(VFXType::Merge, hit);
    EXPECT_TRUE(hit->ActiveSelf());
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "is not a pooled effect of the type"));
    // The only merge effect is in use, so the pool makes another one. Had the hit effect been
    // accepted above, it would come out here.
    GameObject* nextMerge = config_->GetObjVFX(VFXType::Merge);
    EXPECT_NE(nextMerge, hit);
    EXPECT_EQ(nextMerge->GetComponent<VFXEvent>()->Type(), VFXType::Merge);
}

TEST_F(EffectPoolTest, ReleasingAnInactiveEffectChangesNothing) {
    GameObject* first = config_->GetObjVFX(VFXType::Hit);
    // The second release finds the effect inactive and the third gets null; both are ignored
    // without an error. Were the effect queued twice, two later takes would return the same object
    // to two users.
    config_->ReleaseVFX(VFXType::Hit, first);
    config_->ReleaseVFX(VFXType::Hit, first);
    config_->ReleaseVFX(VFXType::Hit, nullptr);
    EXPECT_EQ(LogSink().Count(engine::LogLevel::Error), 0u);
    // Released once, handed out once: the second take makes a new effect.
    EXPECT_EQ(config_->GetObjVFX(VFXType::Hit), first);
    EXPECT_NE(config_->GetObjVFX(VFXType::Hit), first);
}

TEST_F(EffectPoolTest, StoppedParticlesGiveTheEffectBack) {
    GameObject* merge = config_->GetObjVFX(VFXType::Merge);
    // Calls the particle callback directly, which shows that it alone puts the effect into the
    // pool of its own kind.
    merge->GetComponent<VFXEvent>()->OnParticleSystemStopped();
    EXPECT_FALSE(merge->ActiveSelf());
    EXPECT_EQ(config_->GetObjVFX(VFXType::Merge), merge);
}

TEST_F(EffectPoolTest, AnEffectGoesBackByItselfWhenItsParticlesAreOver) {
    GameObject* hit = config_->GetObjVFX(VFXType::Hit);
    GameObject* merge = config_->GetObjVFX(VFXType::Merge);
    // Shortly after the start the particles still play, so the effect must not go back yet; two
    // seconds later both kinds are done.
    engine::World::Current().RunFor(0.1);
    EXPECT_TRUE(hit->ActiveSelf());
    engine::World::Current().RunFor(2.0);
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_FALSE(merge->ActiveSelf());
    // Handed out again, it plays again and comes back again.
    EXPECT_EQ(config_->GetObjVFX(VFXType::Hit), hit);
    // Being active is not enough for a reused effect: its particle system must start again, or it
    // would show nothing and never stop to return itself.
    EXPECT_TRUE(hit->GetComponent<engine::ParticleSystem>()->IsPlaying());
    engine::World::Current().RunFor(2.0);
    EXPECT_FALSE(hit->ActiveSelf());
    // A release under the wrong type would have logged an error, so none may appear after these
    // automatic returns.
    EXPECT_EQ(LogSink().Count(engine::LogLevel::Error), 0u);
}

TEST_F(EffectPoolTest, AnEffectDestroyedInThePoolIsNotHandedOut) {
    GameObject* hit = config_->GetObjVFX(VFXType::Hit);
    config_->ReleaseVFX(VFXType::Hit, hit);
    // Destroys the effect at once while the pool still remembers it. The next take has to pass
    // over the dead entry and give a live, active effect.
    engine::DestroyImmediate(hit);
    GameObject* next = config_->GetObjVFX(VFXType::Hit);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(engine::IsLive(next));
    EXPECT_TRUE(next->ActiveSelf());
}

}  // namespace
