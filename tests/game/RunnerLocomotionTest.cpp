// The runner's locomotion: the shared smooth-damp, the crowd constrainer, and the Player's start and
// failure rules on a runner built as the scene builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "game/battle/GameManager.h"
#include "game/content/RunnerBuilder.h"
#include "game/content/TrackBuilder.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/locomotion/CrowdMovementConstrainer.h"
#include "game/runner/locomotion/RunnerMover.h"
#include "game/runner/so/InputChannelSO.h"
#include "game/runner/tween/TweenMover.h"
#include "tests/support/CrowdTest.h"

using engine::SmoothDamp;
using engine::Vector3;
using Runner::Locomotion::CrowdMovementConstrainer;

namespace {

// The expected numbers come from the usual critically damped step. With change = 0 - 3 = -3, temp
// = (0 - 46.15) * 0.02 = -0.923. The new value is 3 + (-3 - 0.923) * 0.7353 = 0.1153 and the new
// velocity is (0 + 15.385 * 0.923) * 0.7353 = 10.44.
TEST(SmoothDampTest, MatchesHandWorkedSteps) {
    // T 0.13, dt 0.02 from 0 toward 3: w = 15.385, k = 0.3077, e = 0.73530.
    float velocity = 0;
    float value = SmoothDamp::Step(0, 3, velocity, 0.13f, 0.02f);
    EXPECT_NEAR(value, 0.115346f, 1e-5f);
    EXPECT_NEAR(velocity, 10.44219f, 1e-4f);
    // Velocity is carried from call to call through the reference, so this step starts at 10.44
    // rather than at rest and covers 0.264 where the first covered 0.115. Resetting it between
    // steps would change both results.
    value = SmoothDamp::Step(value, 3, velocity, 0.13f, 0.02f);
    EXPECT_NEAR(value, 0.379821f, 1e-5f);
    EXPECT_NEAR(velocity, 15.35636f, 1e-4f);

    // The vector form gives the same per axis.
    Vector3 rate;
    const Vector3 v = SmoothDamp::Step(Vector3{}, Vector3{3, 0, -3}, rate, 0.13f, 0.02f);
    EXPECT_NEAR(v.x, 0.115346f, 1e-5f);
    EXPECT_NEAR(v.z, -0.115346f, 1e-5f);
    EXPECT_NEAR(rate.x, 10.44219f, 1e-4f);
}

TEST(SmoothDampTest, AStepPastTheTargetLandsOnItAndStops) {
    struct Case {
        float current, target, velocity, smoothTime;
    };
    // The first case would overshoot: temp = (100 - 15.385) * 0.02 = 1.692, giving 1 + (-1 +
    // 1.692) * 0.7353 = 1.51, past the target of 1. The other two cover an approach from above and
    // a negative target.
    for (const Case c : {Case{0, 1, 100, 0.13f}, Case{2, 1, -100, 0.13f}, Case{0, -1, -100, 0.13f}}) {
        float velocity = c.velocity;
        // Compared exactly, not within a tolerance: an overshoot must return the target itself,
        // and the velocity must be exactly 0 so the next step does not drift off again.
        EXPECT_EQ(SmoothDamp::Step(c.current, c.target, velocity, c.smoothTime, 0.02f), c.target)
            << c.velocity;
        EXPECT_EQ(velocity, 0) << c.velocity;
        Vector3 rate{c.velocity, 0, 0};
        EXPECT_EQ(
            SmoothDamp::Step(Vector3{c.current, 0, 0}, Vector3{c.target, 0, 0}, rate, c.smoothTime, 0.02f),
            (Vector3{c.target, 0, 0}));
        EXPECT_EQ(rate, Vector3{});
    }
    // No smoothing time counts as 0.0001: all but there in one step.
    float velocity = 0;
    // With 0.0001, w = 20000 and k = 400, so e is about 6.6e-8 and the remaining distance is 401 *
    // e, about 0.00003. That is inside the tolerance but not an exact landing, hence NEAR.
    EXPECT_NEAR(SmoothDamp::Step(0, 1, velocity, 0, 0.02f), 1, 1e-4f);
}

// Builds a runner without the game scene. Each test creates its own through MakeRunner, lets a
// couple of frames pass where the crowd has to be shown, and calls Run only when the level should
// count as being played.
class RunnerLocomotionTest : public testing_support::CrowdTest {
protected:
    void SetUp() override {
        CrowdTest::SetUp();
        RunnerBuilder::RegisterLayers();
        CrowdMemberTemplate::Register(RunnerData{}.Member);
        channel_ = std::make_shared<Runner::SO::InputChannelSO>();
        managerObject_ = engine::GameObject::Create("GameManager");
        game_ = managerObject_->AddComponent<GameManager>();
    }

    Runner::Player* MakeRunner(int startingCount) {
        RunnerData data;
        // The crowd can never show more than 20 members here; the doubling gate test depends on
        // this ceiling.
        data.Crowd.maxPopulationCount = 20;
        // The player reads its fields when it wakes; built inactive, switched on once they are set.
        engine::GameObject* parent = engine::GameObject::Create("Start");
        parent->SetActive(false);
        player_ = RunnerBuilder::Build(parent->GetTransform(), data, channel_);
        player_->_startingEntityCount = startingCount;
        parent->SetActive(true);
        // Fetched only after the parent is switched on. crowd_ itself is inherited from CrowdTest,
        // while mover_ belongs to this fixture.
        crowd_ = player_->GetComponent<Runner::Managers::CrowdManager>();
        mover_ = player_->GetComponent<Runner::Locomotion::RunnerMover>();
        return player_;
    }
    // Sets both flags directly instead of going through the manager's own start. Both matter: an
    // emptied crowd fails the level only while it is Playing and also running.
    void Run() {
        game_->CurrentState = LevelState::Playing;
        game_->IsRunning = true;
    }

    std::shared_ptr<Runner::SO::InputChannelSO> channel_;
    engine::GameObject* managerObject_ = nullptr;
    GameManager* game_ = nullptr;
    Runner::Player* player_ = nullptr;
    Runner::Locomotion::RunnerMover* mover_ = nullptr;
};

TEST_F(RunnerLocomotionTest, TheConstrainerHoldsTheOutermostMemberAtTheEdge) {
    MakeRunner(1);
    RunFrames(2);
    // Brings the shown count to 2, so that index 1 below exists.
    crowd_->AddPopulation(1);
    // A crowd 3 wide centred on the runner: half width 1.5.
    crowd_->ShownPopulatedEntities()[0]->GetTransform()->SetPosition({-1.5f, 0, 0});
    crowd_->ShownPopulatedEntities()[1]->GetTransform()->SetPosition({1.5f, 0, 0});
    player_->GetTransform()->SetPosition({0, 0, 0});
    CrowdMovementConstrainer constrainer;
    constrainer._xLimit = 2;
    constrainer.Initialize(player_->GetGameObject());
    // No frame runs between placing the members and measuring them, so nothing can move them in
    // between. Members at -1.5 and 1.5 give 1.5, which means their positions are measured without
    // adding body width.
    constrainer.CalculateBoundaries();
    EXPECT_FLOAT_EQ(constrainer.GetBounds().extents.x, 1.5f);

    struct Case {
        float x, motion, expected;
    };
    // With the limit at 2 and a half width of 1.5, the runner's centre may go as far as 0.5. At
    // 0.6 a motion outward is cut to 0 but one inward passes, so a crowd that has grown too wide
    // can still steer back. At 0.4 a motion of 0.1 just reaches 0.5 and passes whole.
    for (const Case c : {Case{0.6f, 0.1f, 0}, Case{0.6f, -0.1f, -0.1f}, Case{0.4f, 0.1f, 0.1f},
                         Case{-0.6f, -0.1f, 0}, Case{-0.6f, 0.1f, 0.1f}}) {
        // Only x is limited. Falling and forward motion must come back unchanged even when the
        // sideways part is blocked.
        const Vector3 out = constrainer.GetConstrainedMotion({c.motion, -0.2f, 0.3f}, {c.x, 0, 5});
        EXPECT_FLOAT_EQ(out.x, c.expected) << c.x << " " << c.motion;
        EXPECT_FLOAT_EQ(out.y, -0.2f);
        EXPECT_FLOAT_EQ(out.z, 0.3f);
    }
}

TEST_F(RunnerLocomotionTest, ABurstOfChangesMeasuresTheCrowdOnce0Point1SecondsAfterTheLast) {
    MakeRunner(1);
    RunFrames(2);
    // Uses the constrainer the mover already owns, because the delayed measuring is tied to that
    // one. The cast gives null if the mover holds another kind, so it is checked before use.
    auto constrainer = std::dynamic_pointer_cast<CrowdMovementConstrainer>(mover_->_movementConstrainer);
    ASSERT_NE(constrainer, nullptr);
    // Lets any measurement caused by the start finish, so that the width read next is a settled
    // one.
    RunSeconds(0.5);
    const float before = constrainer->GetBounds().extents.x;
    crowd_->AddPopulation(1);
    RunSeconds(0.05);
    crowd_->AddPopulation(1);
    // Stacks everyone on the runner and then moves the last member 1 unit aside. The crowd is then
    // 1 wide, which gives the half width of 0.5 expected at the end.
    for (const auto& member : crowd_->ShownPopulatedEntities())
        member->GetTransform()->SetPosition(player_->GetTransform()->GetPosition());
    crowd_->ShownPopulatedEntities().back()->GetTransform()->SetPosition(
        player_->GetTransform()->GetPosition() + Vector3{1, 0, 0});
    // The members have to stay where they were put until the measurement comes.
    crowd_->StopEntitiesMovement();
    // The first change alone would have measured at 0.1 s.
    RunSeconds(0.07);
    EXPECT_FLOAT_EQ(constrainer->GetBounds().extents.x, before);
    RunSeconds(0.05);
    EXPECT_NEAR(constrainer->GetBounds().extents.x, 0.5f, 0.05f);
}

TEST_F(RunnerLocomotionTest, AStartOfZeroFailsNothingAndTheLastMemberLostFailsOnce) {
    MakeRunner(0);
    RunFrames(2);
    Run();
    EXPECT_EQ(crowd_->ShownCount(), 0);
    EXPECT_EQ(game_->CurrentState, LevelState::Playing);

    crowd_->AddPopulation(2);
    // Empties a crowd that had members while the level is running, which is what counts as losing;
    // the empty start above does not.
    crowd_->AddPopulation(-2);
    EXPECT_EQ(game_->CurrentState, LevelState::Fail);
    // A second empty notice finds the level over.
    game_->CurrentState = LevelState::Playing;
    crowd_->AddPopulation(-1);
    EXPECT_EQ(game_->CurrentState, LevelState::Playing) << "an empty crowd that stays empty notifies nothing";
}

TEST_F(RunnerLocomotionTest, TheCrowdEmptiedAfterTheRunFailsNothing) {
    MakeRunner(2);
    RunFrames(2);
    Run();
    ASSERT_EQ(crowd_->ShownCount(), 2);
    // On the board: still Playing, no longer running.
    game_->IsRunning = false;
    crowd_->AddPopulation(-2);
    EXPECT_EQ(game_->CurrentState, LevelState::Playing);
}

TEST_F(RunnerLocomotionTest, JoystickUpdatesMoveTheRunnerOnlyWhileTheLevelRuns) {
    MakeRunner(1);
    RunFrames(2);
    // Movement is started before the level runs, so what holds the runner still in the first loop
    // is the level's state and not a missing start.
    player_->TryStartMovent();
    const Vector3 start = player_->GetTransform()->GetPosition();
    for (int i = 0; i < 30; ++i) {
        channel_->OnJoystickUpdated({1, 0});
        RunFrames(1);
    }
    EXPECT_EQ(player_->GetTransform()->GetPosition(), start) << "no gravity, no smoothing step";
    // Ignored input must not build up speed either, or the runner would lurch sideways on the
    // first frame of the run.
    EXPECT_EQ(mover_->HorizontalMovement(), Vector3{});

    Run();
    float lastX = start.x;
    for (int i = 0; i < 180; ++i) {
        channel_->OnJoystickUpdated({1, 0});
        RunFrames(1);
        const Vector3 p = player_->GetTransform()->GetPosition();
        // Sideways speed is capped at 3 units a second, so one frame may shift x by 3 * DeltaTime
        // at most. The small addition covers float rounding.
        EXPECT_LE(std::fabs(p.x - lastX), 3.0f * engine::Time::DeltaTime() + 1e-4f) << i;
        EXPECT_LE(std::fabs(p.x), 2.5f);
        EXPECT_EQ(p.y, 0);
        lastX = p.x;
    }
    EXPECT_GT(std::fabs(lastX - start.x), 1.0f);
    // Held where the crowd's outermost member meets the edge.
    EXPECT_GT(lastX, 2.0f);
    EXPECT_GT(player_->GetTransform()->GetPosition().z, start.z + 1) << "and runs forward meanwhile";
}

TEST_F(RunnerLocomotionTest, ADoublingGateOn11WithAPoolOf20Gives20) {
    MakeRunner(11);
    RunFrames(2);
    Run();
    RunSeconds(1.2);
    // Checks the full start crowd first: 11 doubled is 22, which the pool of 20 cuts to 20. A
    // smaller crowd could double without reaching the ceiling.
    ASSERT_EQ(crowd_->ShownCount(), 11);
    TrackItem gate;
    gate.Type = TrackItem::Kind::Gate;
    gate.Width = 5;
    gate.Multiply = true;
    gate.Ratio = 2;
    gate.Z = player_->GetTransform()->GetPosition().z;
    engine::GameObject* built = TrackBuilder::BuildItem(nullptr, gate);
    // Deep enough to stand on every member at once.
    built->GetTransform()->SetLocalScale({1, 1, 20});
    RunFrames(3);
    EXPECT_EQ(crowd_->ShownCount(), 20);
}

TEST_F(RunnerLocomotionTest, MoversStartOnTheirFirstFrameOrAtIndependentRandomTimesWithinTwoSeconds) {
    auto mover = [](bool delayed) {
        engine::GameObject* go = engine::GameObject::Create("Hazard");
        // The flag is set before any frame runs, so it is in place when the mover first decides
        // whether to wait.
        go->AddComponent<Runner::Tween::TweenMover>()->_useDelayedStart = delayed;
        return go->GetTransform();
    };
    engine::Transform* now = mover(false);
    engine::Transform* first = mover(true);
    engine::Transform* second = mover(true);
    RunFrames(3);
    EXPECT_LT(now->GetPosition().x, 0) << "slides toward -x from its first frame";
    // Slightly longer than the longest delay of 2 seconds, so both delayed movers must be under
    // way whatever times they drew.
    RunSeconds(2.1);
    EXPECT_NE(first->GetPosition().x, 0);
    EXPECT_NE(second->GetPosition().x, 0);
    EXPECT_NE(first->GetPosition().x, second->GetPosition().x) << "each waits its own time";
    // Back and forth by 6 units, forever.
    float lowest = 0;
    for (int i = 0; i < 300; ++i) {
        RunFrames(1);
        // The position is sampled once a frame and the turning point can fall between two frames,
        // so the lowest x is compared with -6 within 0.05.
        lowest = std::min(lowest, now->GetPosition().x);
        EXPECT_LE(now->GetPosition().x, 1e-4f);
    }
    EXPECT_NEAR(lowest, -6, 0.05f);
}

TEST_F(RunnerLocomotionTest, StoppingWithoutFingerControlStopsOnlyTheSound) {
    MakeRunner(1);
    player_->TryStartMovent();
    player_->TryStopMovement();
    EXPECT_EQ(player_->CanGoForward(), 1);
    // Stopping clears the forward factor only when forward movement is under finger control. The
    // first TryStopMovement left it at 1; with this flag set the same call brings it to 0.
    mover_->_canControlForwardMovement = true;
    player_->TryStopMovement();
    EXPECT_EQ(player_->CanGoForward(), 0);
}

}  // namespace
