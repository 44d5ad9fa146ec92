// Fights on the boss board from known layouts, with the stepped clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "game/battle/HealthBar.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "tests/game/BattleSceneTest.h"

using engine::Vector3;

namespace {

using CID = CharacterID;

// LoadFight puts both sides on the board, StartBattle sets them fighting, and the stepping helpers
// move the clock up to a condition or a time limit. The limits pass silently, so a test has to
// assert the state it waited for.
class FightTest : public testing_support::BattleSceneTest {
protected:
    // Both layouts are stored before Load, because the scene places its fighters from them.
    // Players are pairs of slot and kind.
    void LoadFight(const std::vector<std::pair<int, CharacterID>>& players,
                   std::vector<CharacterLevelData> enemies) {
        UseBossLayout(std::move(enemies));
        UserData::SaveMatrixUnitData(Board(players));
        Load(BoardScene::kBoss);
    }
    static CharacterUnit* Bot(size_t i) { return Arena().Bots()[i].Get(); }
    // Steps until the level has a result, at most `seconds`.
    static void RunToResult(double seconds) {
        for (double t = 0; t < seconds && Game().CurrentState == LevelState::Playing; t += 0.1) Seconds(0.1);
    }
    static void RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60) Frames(1);
    }
    // Projectiles go back to a pool when they are done, so their mere existence says nothing; the
    // ones active in the hierarchy are those in the air.
    static int ShownProjectiles() {
        int shown = 0;
        for (auto& o : engine::World::Current().Objects())
            if (o && o->IsAlive() && o->GetName() == "Projectile" && o->ActiveInHierarchy()) ++shown;
        return shown;
    }
};

TEST_F(FightTest, AKnownLayoutIsWonAndTheWinCountsOnce) {
    LoadFight({{1, CID::M4}, {2, CID::M4}, {7, CID::R3}},
              {{CID::M1, 1, 0}, {CID::M1, 2, 0}, {CID::R1, 2, 2}});
    // A fighter's component is destroyed at its death while its object stays, so the objects are
    // taken before the fight, while Bot(i) still leads to them.
    std::vector<engine::Ref<engine::GameObject>> bodies;
    for (size_t i = 0; i < 3; ++i) bodies.emplace_back(Bot(i)->GetGameObject());
    Arena().StartBattle();
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Bot(i)->IsInBattle());
    EXPECT_TRUE(UnitAt(7)->IsInBattle());
    EXPECT_TRUE(UnitAt(7)->HealthBar->GetGameObject()->ActiveSelf());

    RunToResult(30);
    ASSERT_EQ(Game().CurrentState, LevelState::Complete);
    EXPECT_TRUE(Arena()._objVFXWin->ActiveSelf());
    // The dead leave their bodies behind, without the fighter.
    for (auto& body : bodies) {
        ASSERT_TRUE(body);
        EXPECT_EQ(body->GetComponent<CharacterUnit>(), nullptr);
    }
    Frames(2);
    EXPECT_EQ(UnitAt(7)->UnitAnimation->_animator->CurrentStateName(), "win");

    // Every fighter still looking for a target reports the win again; only the first one counts.
    Seconds(5);
    Game().OnLevelFail(false);
    EXPECT_EQ(Game().CurrentState, LevelState::Complete);
    EXPECT_EQ(PlaysOf("sfxBattleWin"), 1);
    EXPECT_GT(PlaysOf("sfxAttackMelee") + PlaysOf("sfxAttackRange"), 0);
}

TEST_F(FightTest, AStrongerEnemyWinsAndTheLossCountsOnce) {
    LoadFight({{2, CID::M1}}, {{CID::M6, 2, 0}});
    Arena().StartBattle();
    RunToResult(30);
    ASSERT_EQ(Game().CurrentState, LevelState::Fail);
    Seconds(3);
    EXPECT_EQ(Game().CurrentState, LevelState::Fail);
    EXPECT_EQ(PlaysOf("sfxBattleWin"), 0);
}

TEST_F(FightTest, AnEmptySideEndsTheFightAtOnce) {
    LoadFight({}, {{CID::M1, 2, 0}});
    Arena().StartBattle();
    // No frame has run: StartBattle itself finds the empty side and sets the result.
    EXPECT_EQ(Game().CurrentState, LevelState::Fail);
    EXPECT_TRUE(Bot(0)->IsInBattle());  // the enemies had already joined

    Restart();
    LoadFight({{2, CID::M1}}, {});
    // The saved board is emptied after the scene was built with an M1 in slot 2. If StartBattle
    // saved the scene's board, the comparison at the end would find that M1 in the JSON.
    UserData::SaveMatrixUnitData(Board({}));
    Arena().StartBattle();
    EXPECT_EQ(Game().CurrentState, LevelState::Complete);
    EXPECT_FALSE(UnitAt(2)->IsInBattle());
    // Won before anything joined: the board is not saved either.
    EXPECT_EQ(UnitSaveGridToJson(UserData::LoadMatrixUnitData()), UnitSaveGridToJson(Board({})));
}

TEST_F(FightTest, TargetsAreTheNearestAndTiesGoToTheEarlierInTheList) {
    // Enemies are coded below zero so that slot 0 stays usable: -1 is enemy 0 and -2 is enemy 1,
    // since -1 - (-2) = 1.
    struct Case {
        const char* name;
        std::vector<std::pair<int, CID>> players;
        std::vector<CharacterLevelData> enemies;
        int playerSlot;  // the fighter whose target is checked: a slot, or -1 - i for enemy i
        int expected;    // a slot, or -1 - i for enemy i
    };
    // The lists are ordered against the expected answer. In the first row the near enemy is listed
    // second, so taking the first entry would fail; in the third, slot 3 is listed before slot 1,
    // so the tie is decided by slot and not by the order of saving.
    const std::vector<Case> cases = {
        {"the nearest enemy", {{1, CID::M1}}, {{CID::M1, 4, 2}, {CID::M1, 1, 0}}, 1, -2},
        {"equal enemies: the one spawned first", {{2, CID::M1}}, {{CID::M1, 3, 0}, {CID::M1, 1, 0}}, 2, -1},
        {"equal players: the lower slot", {{3, CID::M1}, {1, CID::M1}}, {{CID::M1, 2, 2}}, -1, 1},
    };
    auto resolve = [](int who) { return who >= 0 ? UnitAt(who) : Bot(static_cast<size_t>(-1 - who)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LoadFight(c.players, c.enemies);
        Arena().StartBattle();
        Frames(1);
        EXPECT_EQ(resolve(c.playerSlot)->Target(), resolve(c.expected));
    }

    // An opponent that comes closer does not draw a fighter away from its target.
    CharacterUnit* first = Bot(0);
    // The scene of the last row is still running: enemy 0 against slots 1 and 3, with slot 1 as
    // its target.
    CharacterUnit* other = resolve(1);
    ASSERT_EQ(first->Target(), other);
    CharacterUnit* nearer = UnitAt(3);
    nearer->GetTransform()->SetPosition(first->GetTransform()->GetPosition() + Vector3{0.4f, 0, 0});
    Frames(1);
    EXPECT_EQ(first->Target(), other);
}

TEST_F(FightTest, AMeleeFighterWhoseComponentDiesInItsWindUpNeverStrikes) {
    LoadFight({{2, CID::M1}}, {{CID::B10, 2, 0}});
    Arena().StartBattle();
    CharacterUnit* attacker = UnitAt(2);
    CharacterUnit* boss = Bot(0);
    RunUntil([&] { return attacker->IsAttacking(); });
    ASSERT_TRUE(attacker->IsAttacking());
    const int hp = boss->CurrentHp();
    // The component goes first; the body and its object stay.
    engine::Destroy(attacker);
    // Two seconds outlast the wind-up of 0.5 s, so a strike left pending would have landed by now.
    Seconds(2);
    EXPECT_EQ(boss->CurrentHp(), hp);
    // Without its component the only player fighter no longer counts, so the level is lost even
    // though its object stays.
    EXPECT_EQ(Game().CurrentState, LevelState::Fail);
}

TEST_F(FightTest, AWindUpRunsOnRealTimeAndStrikesWithTheGameClockStopped) {
    // An M10 survives one blow of the boss, so its own strike can be watched.
    LoadFight({{2, CID::M10}}, {{CID::B10, 2, 0}});
    Arena().StartBattle();
    CharacterUnit* attacker = UnitAt(2);
    CharacterUnit* boss = Bot(0);
    RunUntil([&] { return attacker->IsAttacking(); });
    const int hp = boss->CurrentHp();
    const Vector3 at = attacker->GetTransform()->GetPosition();
    // The clock stops after the wind-up has begun; the 0.6 s of real time that follow cover its
    // 0.5 s.
    engine::Time::SetTimeScale(0.0f);
    Seconds(0.6);
    EXPECT_EQ(boss->CurrentHp(), hp - attacker->DataSO()->Atk);
    // Nothing moves and no cooldown ends while the clock stands.
    Seconds(3);
    EXPECT_EQ(attacker->GetTransform()->GetPosition(), at);
    // The cooldown needs game time, so the fighter stays in its attack, and one Atk is all the
    // boss loses however long the clock stands.
    EXPECT_TRUE(attacker->IsAttacking());
    EXPECT_EQ(boss->CurrentHp(), hp - attacker->DataSO()->Atk);
}

TEST_F(FightTest, ADeadOrRemovedShooterLeavesNoProjectileThatHitsLater) {
    struct Case {
        const char* name;
        bool killed;  // else its component is destroyed
    };
    for (const Case c : {Case{"killed", true}, Case{"component destroyed", false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Plays are counted over the whole record, so it is emptied to keep the zero expected
        // below about this row alone.
        audio_->ClearCalls();
        LoadFight({{12, CID::R1}}, {{CID::B10, 2, 2}});
        Arena().StartBattle();
        CharacterUnit* shooter = UnitAt(12);
        CharacterUnit* boss = Bot(0);
        RunUntil([&] { return shooter->ProjectilesInFlight() > 0; });
        ASSERT_EQ(shooter->ProjectilesInFlight(), 1);
        EXPECT_EQ(ShownProjectiles(), 1);
        const int hp = boss->CurrentHp();

        // Damage far above the hit points takes the way of a normal death, while destroying the
        // component goes past GetDamage. Both must take the shot out of the air.
        if (c.killed)
            shooter->GetDamage(1000000, nullptr);
        else
            engine::Destroy(shooter);
        Frames(1);
        EXPECT_EQ(ShownProjectiles(), 0);
        Seconds(3);
        EXPECT_EQ(boss->CurrentHp(), hp);
        // The ranged sound belongs to the hit and not to the shot: a projectile was fired here,
        // yet no play is counted, while a completed flight counts one.
        EXPECT_EQ(PlaysOf("sfxAttackRange"), 0);
    }
}

TEST_F(FightTest, AProjectileFliesToItsTargetAndComesBackToThePool) {
    LoadFight({{12, CID::R1}}, {{CID::B10, 2, 2}});
    Arena().StartBattle();
    CharacterUnit* shooter = UnitAt(12);
    CharacterUnit* boss = Bot(0);
    const int hp = boss->CurrentHp();
    RunUntil([&] { return shooter->ProjectilesInFlight() > 0; });
    // The number in flight drops when the shot lands, so damage and sound are checked at its
    // arrival, before a second hit can add to them.
    RunUntil([&] { return shooter->ProjectilesInFlight() == 0; });
    EXPECT_EQ(boss->CurrentHp(), hp - shooter->DataSO()->Atk);
    EXPECT_EQ(PlaysOf("sfxAttackRange"), 1);
    EXPECT_EQ(ShownProjectiles(), 0);
    // The next shot reuses it.
    RunUntil([&] { return shooter->ProjectilesInFlight() > 0; });
    // ProjectilesMade counts objects created and not shots, so a second shot that reuses the first
    // leaves it at 1.
    EXPECT_EQ(shooter->ProjectilesMade(), 1);
}

TEST_F(FightTest, EachRangedKindFiresAProjectileOfItsOwnLook) {
    LoadFight({{10, CID::R1}, {12, CID::R5}, {14, CID::R9}}, {{CID::B10, 2, 2}});
    Arena().StartBattle();
    for (int slot : {10, 12, 14}) {
        CharacterUnit* shooter = UnitAt(slot);
        SCOPED_TRACE(ToString(shooter->DataSO()->ID));
        RunUntil([&] { return shooter->ProjectilesInFlight() > 0; });
        const engine::Mesh& look = *shooter->DataSO()->MeshBullet;
        const engine::MeshRenderer* shown = nullptr;
        engine::Transform* parent = shooter->TfProjectile->GetParent();
        // Shots hang beside their template under the same parent. The template is left out by its
        // pointer and pooled shots by being switched off, so what remains is the one in the air.
        for (int i = 0; i < parent->GetChildCount(); ++i)
            if (engine::Transform* child = parent->GetChild(i);
                child != shooter->TfProjectile.Get() && child->GetGameObject()->ActiveSelf())
                shown = child->GetGameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetShape(), look.Shape);
        EXPECT_EQ(shown->GetSize(), look.Size);
        EXPECT_EQ(shown->GetColor(), look.VertexColor);
    }
    // If R1 and R9 shared a colour, the colour check in the loop could pass with one look for
    // both.
    EXPECT_NE(UnitAt(10)->DataSO()->MeshBullet->VertexColor, UnitAt(14)->DataSO()->MeshBullet->VertexColor);
}

TEST_F(FightTest, ARangedFighterWhoseTargetIsRemovedInItsWindUpFiresNothing) {
    LoadFight({{12, CID::R1}}, {{CID::B10, 2, 2}});
    Arena().StartBattle();
    CharacterUnit* shooter = UnitAt(12);
    RunUntil([&] { return shooter->IsAttacking(); });
    // The target has to vanish before the shot exists; with one already in flight this would test
    // another rule.
    ASSERT_EQ(shooter->ProjectilesInFlight(), 0);
    engine::Destroy(Bot(0));
    Seconds(1);
    EXPECT_EQ(shooter->ProjectilesMade(), 0);
    EXPECT_EQ(ShownProjectiles(), 0);
}

TEST_F(FightTest, DeathHidesTheBarDisablesTheColliderAndRaisesTheBody) {
    LoadFight({{2, CID::M1}}, {{CID::M1, 2, 0}});
    Arena().StartBattle();
    CharacterUnit* victim = Bot(0);
    // The object is taken first, because the component behind `victim` is gone after the next
    // frame.
    engine::GameObject* body = victim->GetGameObject();
    const Vector3 at = body->GetTransform()->GetPosition();
    bool diedCalled = false;
    // The damage is 50 more than the hit points left, so the bar has to stop at 0 and not show a
    // negative share. The callback has to run inside the call, since no frame passes before it is
    // checked.
    victim->GetDamage(victim->CurrentHp() + 50, [&] { diedCalled = true; });
    EXPECT_TRUE(diedCalled);
    EXPECT_TRUE(victim->IsDead());
    EXPECT_FALSE(victim->Collider->IsEnabled());
    EXPECT_FALSE(victim->HealthBar->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(victim->HealthBar->_sliderProgress->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, at.y + victim->DataSO()->OffsetPosYDie);
    // The second hit comes before a frame passes, while the component still exists, and its
    // callback must not run.
    victim->GetDamage(10, [&] { ADD_FAILURE() << "died twice"; });
    Frames(1);
    EXPECT_TRUE(body->IsAlive());
    EXPECT_EQ(body->GetComponent<CharacterUnit>(), nullptr);
    EXPECT_EQ(Game().CurrentState, LevelState::Complete);
}

class HealthBarTest : public testing_support::EngineTest {};

TEST_F(HealthBarTest, TheBarShowsTheShareLeftAndNeverDividesByZero) {
    struct Case {
        int maxHp;
        int currentHp;
        float shown;
    };
    // 40 of 100 shows 0.4, -30 is held at 0, and a maximum of 0 shows 0 although 10 hit points are
    // passed in.
    for (const Case c :
         {Case{100, 40, 0.4f}, Case{100, -30, 0.0f}, Case{0, 10, 0.0f}, Case{100, 100, 1.0f}}) {
        engine::World::Reset();
        auto* go = engine::GameObject::Create("Bar");
        auto* bar = go->AddComponent<HealthBar>();
        bar->_sliderProgress = go->AddComponent<engine::Slider>();
        bar->SetData(true, c.maxHp);
        bar->UpdateValue(c.currentHp);
        EXPECT_FLOAT_EQ(bar->_sliderProgress->GetValue(), c.shown) << c.maxHp << " " << c.currentHp;
    }
}

TEST_F(FightTest, OnlyTheLiveBoardIsPublishedAndAnOlderOneDoesNotClearIt) {
    LoadFight({}, {});
    ArenaManager* scene = &Arena();
    auto* second = engine::GameObject::Create("Second")->AddComponent<ArenaManager>();
    // Adding the second board publishes it at once. Removing the first must then leave Instance()
    // alone, since the first is no longer the published one.
    EXPECT_EQ(ArenaManager::Instance(), second);
    engine::DestroyImmediate(scene->GetGameObject());
    EXPECT_EQ(ArenaManager::Instance(), second);
    engine::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(ArenaManager::Instance(), nullptr);
}

}  // namespace
