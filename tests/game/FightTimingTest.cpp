// When fighters strike, fire, turn and weigh, on the stepped clock: one row per rule, each failing when
// its rule changes. Enemies are target dummies (no attack, no movement) unless a row says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "tests/game/BattleSceneTest.h"

using engine::Vector3;

namespace {

using CID = CharacterID;

constexpr double kFrame = 1.0 / 60;
// Timed events land on frame boundaries, and a cleared cooldown is seen in the next frame's update.
constexpr double kSlack = 2.5 * kFrame;
constexpr double kWindUp = 0.5;

// The fixture keeps its own count of real time in now_, which Step moves on; frames run directly
// through Frames do not advance it. Rows compare moments on that count, so slowing the game clock
// leaves the measurements in real seconds.
class FightTimingTest : public testing_support::BattleSceneTest {
protected:
    // The kind fights with its own hit points but neither moves nor deals damage.
    static void MakeDummy(CID kind) {
        for (auto& data : GameConfig::Instance()->CharacterDatas)
            if (data && data->ID == kind) {
                // A new object is filled instead of changing the configured one, which others may
                // still hold. Fields that are not copied here keep their defaults.
                auto dummy = std::make_shared<CharacterDataSO>();
                dummy->ID = data->ID;
                dummy->Hp = data->Hp;
                dummy->RangeAttack = data->RangeAttack;
                dummy->Cooldown = data->Cooldown;
                dummy->OffsetPosYDie = data->OffsetPosYDie;
                dummy->AnimatorController = data->AnimatorController;
                dummy->SkeletonDataAsset = data->SkeletonDataAsset;
                dummy->Atk = 0;
                dummy->Speed = 0;
                // `data` refers to the config's own entry, so fighters built from now on get the
                // dummy, on either side of the board. That is why LoadFight does this before it
                // loads the scene.
                data = dummy;
            }
    }
    void LoadFight(const std::vector<std::pair<int, CharacterID>>& players,
                   std::vector<CharacterLevelData> enemies) {
        Restart();
        for (const auto& enemy : enemies) MakeDummy(enemy.ID);
        UseBossLayout(std::move(enemies));
        UserData::SaveMatrixUnitData(Board(players));
        Load(BoardScene::kBoss);
        now_ = 0;
    }
    static CharacterUnit* Bot(size_t i) { return Arena().Bots()[i].Get(); }
    // One frame of real time; returns the real time since the fight's start.
    double Step() {
        Frames(1);
        now_ += kFrame;
        return now_;
    }
    // Steps until done() holds (at most `seconds`); false when it never did.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        // done() is asked after a step, so a condition that already holds still costs one frame.
        // The limit counts from the present moment and not from the fight's start.
        for (double end = now_ + seconds; now_ < end;) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // The real times at which `attacker` started attacks and `target` lost hit points, over `seconds`.
    struct Timeline {
        std::vector<double> starts, hits, fires;
    };
    // Events are found by comparing a frame with the one before. An attack already running at the
    // call is not taken as a start, so the rows call this right after StartBattle. Times are those
    // of the frame in which the change is seen, and two hits in one frame count as one.
    Timeline Record(CharacterUnit* attacker, CharacterUnit* target, double seconds) {
        Timeline t;
        bool attacking = attacker->IsAttacking();
        int hp = target->CurrentHp();
        int made = attacker->ProjectilesInFlight();
        for (double end = now_ + seconds; now_ < end;) {
            const double at = Step();
            if (attacker->IsAttacking() && !attacking) t.starts.push_back(at);
            if (target->CurrentHp() < hp) t.hits.push_back(at);
            if (attacker->ProjectilesInFlight() > made) t.fires.push_back(at);
            attacking = attacker->IsAttacking();
            hp = target->CurrentHp();
            made = attacker->ProjectilesInFlight();
        }
        return t;
    }

    double now_ = 0;
};

TEST_F(FightTimingTest, FightTimingRules) {
    // A fatal assertion ends just the lambda it stands in, so the rows after it still run.
    struct Row {
        const char* rule;
        std::function<void()> play;
    };
    const std::vector<Row> rows = {
        {"melee: a real-time wind-up of 0.5 s strikes, and the game-time cooldown counts from the strike",
         [this] {
             LoadFight({{2, CID::M1}}, {{CID::B10, 2, 0}});
             // At half speed the cooldown takes twice as long in real time; the wind-up does not.
             engine::Time::SetTimeScale(0.5f);
             CharacterUnit* fighter = UnitAt(2);
             const double cooldown = fighter->DataSO()->Cooldown;
             Arena().StartBattle();
             const Timeline t = Record(fighter, Bot(0), 10);
             // The clock is set back before the assertions, since a failed ASSERT leaves the
             // lambda and would skip this line.
             engine::Time::SetTimeScale(1.0f);
             ASSERT_GE(t.starts.size(), 3u);
             ASSERT_GE(t.hits.size(), 3u);
             for (size_t i = 0; i < 3; ++i) {
                 EXPECT_NEAR(t.hits[i] - t.starts[i], kWindUp, kSlack) << "attack " << i;
                 if (i == 0) continue;
                 // At half speed the cooldown lasts cooldown / 0.5 real seconds, so 1 s of game
                 // time would take 2 s. It is measured from the hit before, which the first attack
                 // does not have.
                 EXPECT_NEAR(t.starts[i] - t.hits[i - 1], cooldown / 0.5, kSlack) << "attack " << i;
             }
             // From hit to hit both parts add up: 0.5 s of wind-up and the doubled cooldown.
             EXPECT_NEAR(t.hits[2] - t.hits[1], kWindUp + cooldown / 0.5, kSlack);
         }},
        {"ranged: attacks begin a game-time cooldown apart, each firing after the real-time wind-up",
         [this] {
             LoadFight({{12, CID::R1}}, {{CID::B10, 2, 0}});
             engine::Time::SetTimeScale(0.5f);
             CharacterUnit* shooter = UnitAt(12);
             const double cooldown = shooter->DataSO()->Cooldown;
             Arena().StartBattle();
             const Timeline t = Record(shooter, Bot(0), 12);
             engine::Time::SetTimeScale(1.0f);
             ASSERT_GE(t.starts.size(), 3u);
             ASSERT_GE(t.fires.size(), 3u);
             for (size_t i = 0; i < 3; ++i) {
                 EXPECT_NEAR(t.fires[i] - t.starts[i], kWindUp, kSlack) << "shot " << i;
                 if (i == 0) continue;
                 // This is measured from start to start with no wind-up added: unlike in melee,
                 // the ranged cooldown already runs during the wind-up.
                 EXPECT_NEAR(t.starts[i] - t.starts[i - 1], cooldown / 0.5, kSlack) << "shot " << i;
             }
         }},
        {"melee: after its target dies in the wind-up, the strike hits the new target however far away",
         [this] {
             LoadFight({{2, CID::M1}}, {{CID::B1, 2, 0}, {CID::B10, 4, 2}});
             CharacterUnit* fighter = UnitAt(2);
             CharacterUnit* first = Bot(0);
             CharacterUnit* far = Bot(1);
             Arena().StartBattle();
             ASSERT_TRUE(StepUntil([&] { return fighter->IsAttacking(); }));
             ASSERT_EQ(fighter->Target(), first);
             // Damage equal to the hit points left is enough to kill. The fighter is still winding
             // up, so its strike has to find the remaining enemy.
             first->GetDamage(first->CurrentHp(), nullptr);
             const int hp = far->CurrentHp();
             ASSERT_TRUE(StepUntil([&] { return far->CurrentHp() < hp; }, 1.0));
             EXPECT_EQ(fighter->Target(), far);
             EXPECT_EQ(far->CurrentHp(), hp - fighter->DataSO()->Atk);
             // The far enemy must really be out of reach, otherwise the hit would say nothing
             // about a range test.
             EXPECT_GT(Vector3::Distance(fighter->GetTransform()->GetPosition(),
                                         far->GetTransform()->GetPosition()),
                       fighter->DataSO()->RangeAttack)
                 << "the strike makes no range test";
         }},
        {"ranged: the shot flies on to the dead target's body and damages the shooter's target on arrival",
         [this] {
             LoadFight({{12, CID::R1}}, {{CID::B1, 2, 0}, {CID::B10, 4, 2}});
             CharacterUnit* shooter = UnitAt(12);
             CharacterUnit* first = Bot(0);
             CharacterUnit* other = Bot(1);
             Arena().StartBattle();
             ASSERT_TRUE(StepUntil([&] { return shooter->ProjectilesInFlight() > 0; }));
             ASSERT_EQ(shooter->Target(), first);
             // Where the shot is, each frame until it lands.
             engine::Transform* parent = shooter->TfProjectile->GetParent();
             // This finds the active sibling of the template. It gives null once the shot has been
             // switched off, so its result has to be tested.
             auto shot = [&]() -> engine::Transform* {
                 for (int i = 0; i < parent->GetChildCount(); ++i)
                     if (engine::Transform* child = parent->GetChild(i);
                         child != shooter->TfProjectile.Get() && child->GetGameObject()->ActiveSelf())
                         return child;
                 return nullptr;
             };
             // The fighter component goes with its death; the body stays.
             const engine::Ref<engine::Transform> firstBody(first->GetTransform());
             first->GetDamage(first->CurrentHp(), nullptr);
             const int hp = other->CurrentHp();
             ASSERT_NE(shot(), nullptr);
             Vector3 last = shot()->GetPosition();
             ASSERT_TRUE(StepUntil(
                 [&] {
                     // Damage is looked at first: on arrival the shot goes back to the pool, so
                     // `last` has to keep the place seen in the frame before.
                     if (other->CurrentHp() < hp) return true;
                     if (engine::Transform* t = shot()) last = t->GetPosition();
                     return false;
                 },
                 5.0));
             EXPECT_EQ(other->CurrentHp(), hp - shooter->DataSO()->Atk);
             EXPECT_EQ(shooter->Target(), other);
             // It landed by the first target's body (left in the scene, raised by its death), far from the
             // fighter it damaged.
             ASSERT_TRUE(firstBody);
             const Vector3 body = firstBody->GetPosition();
             // The margin has to cover the stretch flown after the last sighting, while the
             // distance of 2 required below keeps the two landing places apart.
             EXPECT_LT(Vector3::Distance(last, body), 0.5 + 0.2);
             EXPECT_GT(Vector3::Distance(last, other->GetTransform()->GetPosition()), 2.0);
         }},
        {"facing: a fighter faces left (rest x negated) exactly when its target stands at a smaller x",
         [this] {
             LoadFight({{10, CID::M1}, {14, CID::M1}}, {{CID::B10, 2, 0}});
             Arena().StartBattle();
             Frames(3);
             const float target = Bot(0)->GetTransform()->GetPosition().x;
             for (int slot : {10, 14}) {
                 CharacterUnit* fighter = UnitAt(slot);
                 const float x = fighter->GetTransform()->GetPosition().x;
                 // With equal x the row would say nothing about turning, so the layout has to put
                 // both fighters off the target's x.
                 ASSERT_NE(x, target) << slot;
                 const float scale = fighter->UnitAnimation->GetTransform()->GetLocalScale().x;
                 // A target at x 1 and a fighter at x 2 must give a negative scale; the other way
                 // round, a positive one.
                 EXPECT_EQ(scale < 0, target < x) << "slot " << slot;
                 EXPECT_EQ(std::fabs(scale), 1.0f) << "slot " << slot;
             }
         }},
        {"mass: an enemy weighs 1000 once the fight starts; the player's fighters keep the template's mass",
         [this] {
             // M1 stands on both sides and MakeDummy replaces the kind as a whole, so the player's
             // fighter is a dummy here too.
             LoadFight({{2, CID::M1}}, {{CID::M1, 2, 0}});
             const float playerMass = UnitAt(2)->Rb->GetMass();
             // The enemy begins with the same mass as the player's fighter, so the 1000 read later
             // has to come from StartBattle.
             const float enemyBefore = Bot(0)->Rb->GetMass();
             EXPECT_EQ(enemyBefore, playerMass);
             Arena().StartBattle();
             EXPECT_EQ(Bot(0)->Rb->GetMass(), 1000.0f);
             EXPECT_EQ(UnitAt(2)->Rb->GetMass(), playerMass);
             // If the template itself weighed 1000, the checks above would pass without any change
             // of mass.
             EXPECT_NE(playerMass, 1000.0f);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        row.play();
    }
}

}  // namespace
