// The running stage in the scene "Game", played by pointer input and stepped time: steering, gates,
// choices, allies, keys, hazards and the arena trigger, placed on the track ahead of the crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/UserData.h"
#include "game/content/GameScene.h"
#include "game/content/TrackBuilder.h"
#include "game/runner/Player.h"
#include "game/runner/collectables/Collectable.h"
#include "game/runner/collectables/CollectableChoice.h"
#include "game/runner/collectables/CollectableNumberEffect.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/managers/CrowdManager.h"
#include "game/runner/obstacles/EnemySuicideEffect.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/GamePanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Kind = TrackItem::Kind;
using Runner::Entity::PopulatedEntity;
using testing_support::UiDriver;
using Strings = std::vector<std::string>;

namespace {

// A screen point where a tap starts the run. It also serves as the centre for steering: tests
// press here and then hold the pointer 400 to either side.
constexpr Vector2 kOpenGround{540, 1000};

// Gates and the arena default to a width of 5 so that they span the lane; everything else is 1
// wide. Z is left alone because Place sets it from the runner's position.
TrackItem Item(Kind kind, float x = 0) {
    TrackItem item;
    item.Type = kind;
    item.X = x;
    item.Width = kind == Kind::Gate || kind == Kind::Arena ? 5 : 1;
    return item;
}
TrackItem AddGate(int amount, float x = 0, float width = 5) {
    TrackItem item = Item(Kind::Gate, x);
    item.Add = amount;
    item.Width = width;
    return item;
}
// Multiply makes the gate use Ratio in place of Add.
TrackItem MultiplyGate(float ratio) {
    TrackItem item = Item(Kind::Gate);
    item.Multiply = true;
    item.Ratio = ratio;
    return item;
}

// Directions in this scene matter to every test: the run goes toward -z and the runner's left is
// +x. Items are built straight into the current level, so a test chooses exactly what the crowd
// meets and when.
class RunnerStageTest : public flow_test::FlowSceneTest {
protected:
    // The scene with the level's own track taken away, so that only what a test places is ahead.
    void LoadGame() {
        Load(GameScene::kName);
        // A copy of the child list, because destroying a child while walking the level's own list
        // would change it underfoot.
        const std::vector<engine::Transform*> children =
            Game().CurrentLevelController()->GetTransform()->Children();
        for (engine::Transform* child : children)
            if (child->GetGameObject()->GetName() == "Track")
                engine::World::Current().DestroyImmediate(child->GetGameObject());
        UiDriver::RunFrames(2);
    }
    // The home screen's touch: the run starts.
    void StartRun() {
        // Reloads the scene, so a test that calls this in a loop begins every case with a new
        // level and a crowd of one. A failed ASSERT here leaves only this helper, not the test
        // that called it.
        LoadGame();
        UiDriver::TapAt(kOpenGround);
        ASSERT_EQ(Game().CurrentState, LevelState::Playing);
        ASSERT_TRUE(Game().IsRunning);
    }
    // The member function and the namespace share the name Runner; before "::" the compiler
    // ignores functions, so both uses work. The cast is to a reference and throws if the player is
    // of another type. The lookup is repeated on each call, so it follows a reloaded scene.
    static Runner::Player& Runner() { return dynamic_cast<Runner::Player&>(*Game()._player); }
    static Runner::Managers::CrowdManager& Crowd() {
        return *Runner().GetComponent<Runner::Managers::CrowdManager>();
    }
    static int Count() { return Crowd().ShownCount(); }
    static Vector3 RunnerAt() { return Runner().GetTransform()->GetPosition(); }
    // Grows the crowd (the runner is made with one) and lets it regroup.
    static void Grow(int count) {
        // The argument is the wanted total, not the increase: Grow(5) on a crowd of one adds 4,
        // and Grow(1) adds none and only waits. During a run the runner moves on meanwhile, so
        // items are placed after growing.
        Crowd().AddPopulation(count - Count());
        UiDriver::RunSeconds(1.1);
    }
    // An item of the track, this far ahead of the runner (negative: behind it, at the crowd).
    static GameObject* Place(TrackItem item, float ahead) {
        // Ahead means a smaller z, so the distance is subtracted. X is taken from the item as it
        // is and does not follow the runner.
        item.Z = RunnerAt().z - ahead;
        return TrackBuilder::BuildItem(Game().CurrentLevelController()->GetGameObject()->GetTransform(),
                                       item);
    }
    // An item standing on every shown member at once, as one physics step finds it.
    static GameObject* OnTheCrowd(TrackItem item) {
        GameObject* go = Place(item, 0);
        float minZ = 1e9f, maxZ = -1e9f;
        for (const auto& m : Crowd().ShownPopulatedEntities()) {
            minZ = std::min(minZ, m->GetTransform()->GetPosition().z);
            maxZ = std::max(maxZ, m->GetTransform()->GetPosition().z);
        }
        // Replaces the position Place gave, so the item's own X is lost and it is centred on x =
        // 0. Members keep moving during a run, so the item should be used at once.
        go->GetTransform()->SetPosition({0, 0, (minZ + maxZ) / 2});
        // Stretches the item half a unit beyond the first and last member, taking it as 0.5 deep:
        // members 2 apart give (2 + 1) / 0.5 = 6. With no members shown the range is reversed and
        // negative, and the max keeps the scale at 1.
        go->GetTransform()->SetLocalScale({1, 1, std::max(1.0f, (maxZ - minZ + 1) / 0.5f)});
        return go;
    }
    static void Step() { UiDriver::RunFrames(1); }
};

TEST_F(RunnerStageTest, SteeringIsAtMost3UnitsASecondSidewaysWithinTheLaneOnTheGround) {
    LoadGame();
    const Vector3 start = RunnerAt();
    UiDriver::RunSeconds(1);
    EXPECT_EQ(RunnerAt(), start) << "nothing moves before the run";

    UiDriver::TapAt(kOpenGround);
    UiDriver::PressAt(kOpenGround);
    float lastX = RunnerAt().x;
    float reached = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // Far to the screen's right for a second, then far left.
        UiDriver::HoldAt({kOpenGround.x + (frame < 60 ? 400.0f : -400.0f), kOpenGround.y}, UiDriver::kFrame);
        const Vector3 p = RunnerAt();
        EXPECT_LE(std::fabs(p.x - lastX), 3.0f * UiDriver::kFrame + 1e-4f) << frame;
        EXPECT_LE(std::fabs(p.x), 2.5f) << frame;
        EXPECT_EQ(p.y, 0) << frame;
        // Takes the distance from the centre on either side, proving that the runner did steer and
        // that the limits above were not met by standing still.
        reached = std::max(reached, std::fabs(p.x));
        lastX = p.x;
    }
    UiDriver::ReleaseAt(kOpenGround);
    EXPECT_GT(reached, 1.5f);
    EXPECT_LT(RunnerAt().z, start.z - 5) << "the run goes on toward the arena";
}

TEST_F(RunnerStageTest, GatesChangeTheCrowdAndAnEmptiedCrowdFailsTheRunOnce) {
    struct Case {
        int start;
        TrackItem gate;
        int expected;
        bool fails;
    };
    // Multiplying rounds down, 3 * 1.5 = 4.5 giving 4, and taking away stops at zero, 3 - 5 giving
    // 0.
    for (const Case& c : {Case{3, AddGate(5), 8, false}, Case{3, MultiplyGate(1.5f), 4, false},
                          Case{3, AddGate(-5), 0, true}}) {
        // Cleared before the run starts, because the level's start event is part of the list
        // compared below.
        analytics_->ClearEvents();
        StartRun();
        Grow(c.start);
        Place(c.gate, 1.5f);
        UiDriver::RunSeconds(1.5);
        EXPECT_EQ(Count(), c.expected) << c.expected;
        EXPECT_EQ(Game().CurrentState, c.fails ? LevelState::Fail : LevelState::Playing) << c.expected;
        const Strings failed{"level_start_Normal 1", "level_failed_Normal 1", "level_failed_run_stage 1"};
        if (c.fails) {
            // The whole list is compared, so a second failure report would break the match as
            // surely as a missing one.
            EXPECT_EQ(Events(), failed);
        }
    }
}

TEST_F(RunnerStageTest, OfAChoicePairOnlyTheGateTakenGoesAndTheOtherIsSpent) {
    StartRun();
    Grow(2);
    // At x = 1.25 and 2.4 wide, the left gate covers 0.05 to 2.45 and the right one mirrors it.
    // Only 0.1 lies between them, so the crowd has to move well off the centre to touch just one.
    TrackItem left = AddGate(5, 1.25f, 2.4f), right = AddGate(3, -1.25f, 2.4f);
    left.Choice = right.Choice = 1;
    // Grouped as a track groups them: both under one choice.
    GameObject* group = GameObject::Create("Choice", Game().CurrentLevelController()->GetTransform());
    left.Z = right.Z = RunnerAt().z - 2.5f;
    TrackBuilder::BuildItem(group->GetTransform(), left);
    TrackBuilder::BuildItem(group->GetTransform(), right);
    // Added once both gates are under the group, so that the choice finds the complete pair.
    group->AddComponent<Runner::CollectableChoice>();
    // Gates come back in the order they were built, so index 0 is the left one. The taken gate is
    // switched off and not destroyed, which keeps these pointers usable in the checks below.
    auto gates = group->GetComponentsInChildren<Runner::Collectable>(false);
    ASSERT_EQ(gates.size(), 2u);
    // The runner's left is the world's +x: steer the crowd through the left gate only.
    UiDriver::PressAt(kOpenGround);
    // At no more than 3 units a second, 0.6 s moves the crowd at most 1.8 to the left. The pointer
    // then returns to where it was pressed while the run carries the crowd through the gate.
    UiDriver::HoldAt({kOpenGround.x - 400, kOpenGround.y}, 0.6);
    UiDriver::HoldAt(kOpenGround, 1.2);
    UiDriver::ReleaseAt(kOpenGround);
    // 2 + 5 = 7. Taking the right gate would give 5, and taking both would give 10.
    EXPECT_EQ(Count(), 7);
    EXPECT_FALSE(gates[0]->GetGameObject()->ActiveSelf()) << "the taken gate goes at once";
    EXPECT_TRUE(gates[1]->GetGameObject()->ActiveSelf()) << "the other stays in sight";
    // Marked as collected though nobody took it, so members brushing it later gain nothing.
    EXPECT_TRUE(gates[1]->IsCollected);
}

TEST_F(RunnerStageTest, OutsidePlayingAGateIgnoresTheCrowdWhileAnAllyAndAKeyReact) {
    LoadGame();
    // Sets a known starting number, because the key check at the end is for exactly one.
    UserData::SetKeyClaimedNum(0);
    ASSERT_EQ(Count(), 1);
    OnTheCrowd(AddGate(5));
    Step();
    Step();
    EXPECT_EQ(Count(), 1) << "a gate acts only while the level is played";
    GameObject* ally = OnTheCrowd(Item(Kind::Ally));
    Step();
    Step();
    EXPECT_EQ(Count(), 2);
    EXPECT_FALSE(ally->ActiveSelf());
    // Gives the new member time to find its place before the key is laid over the crowd, as
    // OnTheCrowd reads the positions only once.
    UiDriver::RunSeconds(1.2);
    OnTheCrowd(Item(Kind::Key));
    Step();
    Step();
    EXPECT_EQ(UserData::KeyClaimedNum(), 1);
}

TEST_F(RunnerStageTest, ManyMembersInOneStepTakeAGateAKeyAndAnAllyOnceAndKeysStopAt3) {
    StartRun();
    Grow(6);
    // Starting at 2 lets the first key reach the limit of 3 and the later one run into it.
    UserData::SetKeyClaimedNum(2);
    OnTheCrowd(AddGate(5));
    OnTheCrowd(Item(Kind::Key));
    OnTheCrowd(Item(Kind::Ally));
    Step();
    Step();
    // 6 + 5 + 1 = 12. All six members touch each item in the same step, so an item that acted once
    // per member would give far more.
    EXPECT_EQ(Count(), 12);
    EXPECT_EQ(UserData::KeyClaimedNum(), 3);
    EXPECT_EQ(Plays("claim_key"), 1);
    ASSERT_EQ(Panel<GamePanel>()->_keyOn.size(), 3u);
    EXPECT_TRUE(Panel<GamePanel>()->_keyOn[2]->ActiveSelf()) << "the game panel shows the third key";
    OnTheCrowd(Item(Kind::Key));
    Step();
    Step();
    EXPECT_EQ(UserData::KeyClaimedNum(), 3) << "three is the most";
    EXPECT_EQ(Plays("claim_key"), 2) << "a fourth key still sounds and goes";
}

TEST_F(RunnerStageTest, GateLabelsFollowTheCurrentCulture) {
    struct Case {
        TrackItem gate;
        bool comma;
        const char* label;
    };
    // The ratio is written with the culture's decimal sign and without needless decimals, so 2
    // stays "x2" under either culture. Zero takes a plus sign.
    for (const Case& c : {Case{MultiplyGate(1.5f), false, "x1.5"}, Case{MultiplyGate(1.5f), true, "x1,5"},
                          Case{MultiplyGate(2), true, "x2"}, Case{AddGate(0), false, "+0"},
                          Case{AddGate(0), true, "+0"}, Case{AddGate(-3), false, "-3"}}) {
        // Set before the scene loads and the gate is built, so the label is written under this
        // culture from the start.
        engine::Culture::SetCurrent(c.comma ? engine::Culture("test-comma", ",", ".")
                                            : engine::Culture::Invariant());
        LoadGame();
        GameObject* gate = Place(c.gate, 10);
        Step();
        auto* number = gate->GetComponent<CollectableNumberEffect>();
        EXPECT_EQ(number->tmpValue->GetText(), c.label);
        // Only an adding gate below zero gets the decreasing material; zero and the multiplying
        // gates tested here count as increasing.
        const bool decreasing = !c.gate.Multiply && c.gate.Add < 0;
        EXPECT_EQ(number->mesh->GetSharedMaterial(), decreasing ? number->decreaseMat : number->increaseMat);
    }
    // The culture is shared by the whole process, so later tests would otherwise inherit the last
    // one set here.
    engine::Culture::SetCurrent(engine::Culture::Invariant());
}

TEST_F(RunnerStageTest, EnemiesReachedByTheRunnerPullTwoMembersAndAMemberTouchingAPullingEnemyPasses) {
    StartRun();
    Grow(5);
    // On the runner's own capsule: the runner's object enters both.
    Place(Item(Kind::Enemy, RunnerAt().x + 0.01f), 0);
    Place(Item(Kind::Enemy, RunnerAt().x - 0.01f), 0);
    Step();
    Step();
    // Gathers the members that no enemy has claimed. Had both enemies picked the same victim, four
    // would be left instead of three.
    std::vector<PopulatedEntity*> free;
    for (const auto& m : Crowd().ShownPopulatedEntities())
        if (!m->IsSuiciding) free.push_back(m.Get());
    EXPECT_EQ(free.size(), 3u) << "two different members are pulled";
    EXPECT_EQ(Count(), 5) << "a victim counts until its pull ends";
    // A member walking into an enemy that is pulling passes unharmed.
    GameObject* reach = nullptr;
    // Keeps the last enemy found. Both are pulling by now, so either one serves.
    for (auto* enemy : engine::World::Current().FindObjectsByType<EnemySuicideEffect>())
        reach = enemy->GetGameObject();
    ASSERT_NE(reach, nullptr);
    reach->GetTransform()->SetPosition(free.front()->GetTransform()->GetPosition());
    Step();
    Step();
    EXPECT_FALSE(free.front()->IsSuiciding);
    // Outlasts both pulls. Only then do the two victims leave the count, 5 - 2 = 3, each with its
    // own death sound.
    UiDriver::RunSeconds(1.5);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Plays("death"), 2);
}

TEST_F(RunnerStageTest, ALimitedObstacleWithTwoKillsLeftTakesTwoOfThreeAndIsGoneAtTheFrameEnd) {
    StartRun();
    Grow(3);
    TrackItem obstacle = Item(Kind::Obstacle);
    obstacle.Width = 5;
    // The obstacle remains until the end of the frame, so all three members can touch it in the
    // same step. The third must survive because the two kills are spent, not because the obstacle
    // is gone.
    obstacle.Hits = 2;
    GameObject* go = OnTheCrowd(obstacle);
    // A Ref turns false once its object is destroyed, which the plain pointer could not tell.
    engine::Ref<GameObject> alive(go);
    Step();
    Step();
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(alive) << "worn out, destroyed at the end of the frame";
    EXPECT_EQ(Plays("death"), 0) << "a limited obstacle kills silently";
}

TEST_F(RunnerStageTest, AHoleTakesTheMembersOverItAndLetsACopyOfTheirLookFall) {
    StartRun();
    Grow(2);
    TrackItem hole = Item(Kind::Obstacle);
    hole.Abyss = true;
    hole.Width = 5;
    OnTheCrowd(hole);
    Step();
    Step();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Game().CurrentState, LevelState::Fail);
    // Counts bodies named "Visuals" that have no parent. The parent test leaves out looks still
    // attached to a member, so only released copies count.
    auto falling = [] {
        int count = 0;
        for (auto* body : engine::World::Current().FindObjectsByType<engine::Rigidbody>())
            if (body->GetGameObject()->GetName() == "Visuals" &&
                !body->GetGameObject()->GetTransform()->GetParent())
                ++count;
        return count;
    };
    EXPECT_EQ(falling(), 2);
    const float height =
        engine::World::Current().FindObjectsByType<engine::Rigidbody>().front()->GetPosition().y;
    UiDriver::RunSeconds(1);
    float lowest = 1e9f;
    for (auto* body : engine::World::Current().FindObjectsByType<engine::Rigidbody>())
        if (body->GetGameObject()->GetName() == "Visuals") lowest = std::min(lowest, body->GetPosition().y);
    EXPECT_LT(lowest, height - 1) << "the copies fall";
    // Together with the second before it, this makes 3.1 s since the fall began, just past the
    // copies' 3 s life.
    UiDriver::RunSeconds(2.1);
    EXPECT_EQ(falling(), 0) << "gone 3 s later";
    EXPECT_EQ(Plays("death"), 0);
}

TEST_F(RunnerStageTest, APadHopLandsOnItsSpotAfterItsDurationUntouchableInTheAir) {
    StartRun();
    Grow(1);
    PopulatedEntity* member = Crowd().ShownPopulatedEntities().front().Get();
    TrackItem pad = Item(Kind::Pad);
    pad.Width = 5;
    engine::World& world = engine::World::Current();
    GameObject* first = OnTheCrowd(pad);
    Step();
    Step();
    ASSERT_TRUE(member->IsJumping());
    // Removed at once so that it cannot start another hop when the member lands.
    world.DestroyImmediate(first);
    EXPECT_FALSE(member->_collider->IsEnabled());
    const float ground = member->GetTransform()->GetLocalPosition().y;
    float top = 0;
    // A second pad under the member in the air does nothing.
    GameObject* second = nullptr;
    // Starts at 2 because two steps have been taken since the pad was laid. Ending at 84 gives 1.4
    // s at 60 frames a second, shortly before a hop of 1.5 s is over.
    for (int frame = 2; frame < 84; ++frame) {
        if (frame == 30) second = OnTheCrowd(pad);
        // The second pad lies under the member from about 0.5 s to 1 s and is gone well before the
        // landing; left in place, it would rightly start a new hop then.
        if (frame == 60) world.DestroyImmediate(second);
        Step();
        top = std::max(top, member->GetTransform()->GetLocalPosition().y);
    }
    // The top is sampled once a frame, so the height of 4 is checked within 0.1.
    EXPECT_NEAR(top, 4, 0.1f);
    EXPECT_TRUE(member->IsJumping()) << "at about 1.4 s";
    UiDriver::RunSeconds(0.15);
    EXPECT_FALSE(member->IsJumping()) << "landed by about 1.55 s, and no second hop";
    EXPECT_TRUE(member->_collider->IsEnabled());
    EXPECT_NEAR(member->GetTransform()->GetLocalPosition().y, ground, 1e-4f);
    // Landed, the next pad starts a new hop at once.
    OnTheCrowd(pad);
    Step();
    Step();
    EXPECT_TRUE(member->IsJumping());
}

TEST_F(RunnerStageTest, AMemberAndTheRunnerInTheArenaTriggerInOneStepPrepareItOnce) {
    StartRun();
    Grow(4);
    GameObject* end = OnTheCrowd(Item(Kind::Arena));
    // Replaces the depth OnTheCrowd worked out with a much larger one, so that the runner's own
    // object is inside the trigger as well as the members.
    end->GetTransform()->SetLocalScale({1, 1, 20});
    Step();
    Step();
    EXPECT_FALSE(Game().IsRunning);
    // Reaching the arena ends the running but not the play, so losing members from here on no
    // longer fails the level.
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    // One sound for five objects in the trigger shows that the first contact alone prepared the
    // arena.
    EXPECT_EQ(Plays("sfxReady"), 1);
    UiDriver::RunSeconds(0.6);
    EXPECT_TRUE(Showing<ArenaPanel>());
    EXPECT_EQ(FightersOnBoard(), 4);
}

TEST_F(RunnerStageTest, SurvivorsBeyondTheBoardBecomeFreeMeleeCards) {
    StartRun();
    UserData::SetCountFreeMeleeUnit(0);
    Grow(18);
    Place(Item(Kind::Arena), 1);
    UiDriver::RunSeconds(1.5);
    ASSERT_TRUE(Showing<ArenaPanel>());
    // The board takes 15 fighters and the remaining 18 - 15 = 3 become cards, counted from the
    // zero set at the start.
    EXPECT_EQ(FightersOnBoard(), 15);
    EXPECT_EQ(UserData::CountFreeMeleeUnit(), 3);
}

// Mended: a pull that ends once the crowd is on the board fails nothing, and its victim was a fighter.
TEST_F(RunnerStageTest, APullEndingAfterTheHandOverFailsNothing) {
    StartRun();
    Place(Item(Kind::Enemy, RunnerAt().x), 0);
    Step();
    Step();
    ASSERT_TRUE(Crowd().ShownPopulatedEntities().front()->IsSuiciding);
    // Called directly while the pull is under way, so the hand-over is sure to happen before the
    // victim is gone.
    Game().PrepareArena();
    EXPECT_EQ(FightersOnBoard(), 1) << "the victim counts until its pull ends";
    UiDriver::RunSeconds(2);
    EXPECT_EQ(Count(), 0);
    // The crowd did drop to 0, but after the running had ended, so the state stays as it was.
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
}

// Mended: hiding the victim or clearing the level ends the pull; the member goes back to its pool
// parent, unflagged, and the next level's lone member is left alone.
TEST_F(RunnerStageTest, AHiddenVictimOrAClearedLevelEndsThePull) {
    StartRun();
    Grow(3);
    // The last call puts this enemy 20 units ahead, out of reach for the time being.
    Place(Item(Kind::Enemy, RunnerAt().x), 5)->GetTransform()->SetPosition(RunnerAt() + Vector3{0, 0, -20});
    // Despite the variable's name, this enemy stands at the runner and is the one that pulls.
    GameObject* far = Place(Item(Kind::Enemy, RunnerAt().x), 0);
    (void)far;
    Step();
    Step();
    PopulatedEntity* victim = nullptr;
    for (const auto& m : Crowd().ShownPopulatedEntities())
        if (m->IsSuiciding) victim = m.Get();
    ASSERT_NE(victim, nullptr);
    // Noted before the victim is hidden: a member belongs under this root whenever no pull holds
    // it, and every path that ends a pull has to put it back.
    engine::Transform* poolParent = Crowd().instantiateRoot.Get();
    Crowd().Depopulate(victim);
    EXPECT_FALSE(victim->IsSuiciding);
    EXPECT_FALSE(victim->IsPulled());
    EXPECT_EQ(victim->GetTransform()->GetParent(), poolParent);
    UiDriver::RunSeconds(1);

    // A pull under way when the level is cleared.
    Place(Item(Kind::Enemy, RunnerAt().x), 0)->GetTransform()->SetPosition(RunnerAt());
    Step();
    Step();
    // Reloading in the middle of the pull is the point here; two more seconds then give a leftover
    // pull time to reach the new level's only member.
    Game().LoadLevel();
    UiDriver::RunSeconds(2);
    ASSERT_EQ(Count(), 1);
    // Looked up again after the reload, because the earlier victim pointer says nothing about who
    // is shown now.
    PopulatedEntity* lone = Crowd().ShownPopulatedEntities().front().Get();
    EXPECT_FALSE(lone->IsSuiciding);
    EXPECT_EQ(lone->GetTransform()->GetParent(), poolParent);
}

// Mended: a hop that ends while its member shrinks away leaves the collider off; a member shown
// again mid-hop stands on the ground.
TEST_F(RunnerStageTest, HidingOrShowingAMemberEndsItsHop) {
    StartRun();
    Grow(2);
    PopulatedEntity* member = Crowd().ShownPopulatedEntities().back().Get();
    // Starts the hop without a pad, 4 high and 1.5 s long, so 0.3 s later the member is still in
    // the air.
    member->Jump(4, 1.5f);
    UiDriver::RunSeconds(0.3);
    Crowd().Depopulate(member);
    EXPECT_FALSE(member->IsJumping());
    // Runs past the moment the hop would have landed. Landing switches the collider back on, so a
    // hop still alive on the hidden member would show up here.
    UiDriver::RunSeconds(1.5);
    EXPECT_FALSE(member->_collider->IsEnabled()) << "no collider on a hidden member";

    // The other of the two members, untouched so far. Starting with two also keeps the first
    // removal from emptying the crowd and failing the run.
    PopulatedEntity* other = Crowd().ShownPopulatedEntities().front().Get();
    other->Jump(4, 1.5f);
    UiDriver::RunSeconds(0.3);
    // Showing a member that is already shown must still end its hop and drop it to height 0,
    // instead of leaving it hanging where the hop had taken it.
    other->Appear();
    EXPECT_FALSE(other->IsJumping());
    EXPECT_NEAR(other->GetTransform()->GetLocalPosition().y, 0, 1e-4f);
}

}  // namespace
