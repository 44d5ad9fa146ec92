// The camera: following the runner of the scene "Game" and its poses for the home screen and the arena.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/CameraFollow.h"
#include "game/content/GameScene.h"
#include "game/content/TrackDataLoader.h"
#include "game/runner/Player.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using engine::Vector3;
using testing_support::UiDriver;

namespace {

class CameraFollowTest : public flow_test::FlowSceneTest {
protected:
    // A runner set up as the scene "Game" sets it up, and the camera following it.
    void MakeRunner() {
        engine::GameObject* start = engine::GameObject::Create("RunnerStart");
        start->GetTransform()->SetPosition(GameScene::kRunnerStart);
        start->GetTransform()->SetEulerAngles({0, 180, 0});
        runner_ = engine::GameObject::Create("Runner", start->GetTransform())->GetTransform();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->GetTransform()->SetPosition(GameScene::kRunnerStart + GameScene::kOffsetPositionHome);
        follow_ = camera->AddComponent<CameraFollow>();
        follow_->target = runner_;
        follow_->offsetPositionHome = GameScene::kOffsetPositionHome;
        follow_->offsetPositionRunning = GameScene::kOffsetPositionRunning;
        follow_->offsetRotationRunning = GameScene::kOffsetRotationRunning;
        UiDriver::RunFrames(1);
    }
    // Runs the runner along `direction` at 3 units a second; the camera's distance behind it along z
    // over the last `watch` seconds, lowest and highest.
    std::pair<float, float> Run(Vector3 direction, double seconds, double watch) {
        float low = 1e9f, high = -1e9f;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            runner_->SetPosition(runner_->GetPosition() + direction * (3.0f / 60.0f));
            UiDriver::RunFrames(1);
            const float gap = follow_->GetTransform()->GetPosition().z - runner_->GetPosition().z;
            if (i >= frames - static_cast<int>(watch * 60)) {
                low = std::min(low, gap);
                high = std::max(high, gap);
            }
        }
        return {low, high};
    }

    engine::Transform* runner_ = nullptr;
    CameraFollow* follow_ = nullptr;
};

// The catch-up rule works for a runner running toward -z with the camera behind it at +z: the
// camera keeps close to its follow distance. Mirrored (running toward +z, the camera behind at -z)
// the same rule would only ease after the runner and fall farther and farther behind, which is why
// the scene runs toward -z.
TEST_F(CameraFollowTest, TheCameraKeepsUpWithARunnerRunningTowardMinusZ) {
    MakeRunner();
    EXPECT_LT(runner_->Forward().z, -0.99f);
    follow_->SetStateFollow(CameraFollowState::Running);
    const float distance = GameScene::kOffsetPositionRunning.z;
    ASSERT_GT(distance, 0);
    const auto [low, high] = Run(runner_->Forward(), 6, 4);
    EXPECT_GT(low, distance - 1.5f);
    EXPECT_LT(high, distance + 0.5f);
    const Vector3 camera = follow_->GetTransform()->GetPosition();
    EXPECT_EQ(camera.x, 0);
    EXPECT_FLOAT_EQ(camera.y, runner_->GetPosition().y + GameScene::kOffsetPositionRunning.y);

    follow_->offsetPositionRunning.z = -distance;
    follow_->GetTransform()->SetPosition(runner_->GetPosition() + Vector3{0, 0, -distance});
    const auto [mirroredLow, mirroredHigh] = Run(-runner_->Forward(), 6, 1);
    EXPECT_LT(mirroredHigh, -1.5f * distance) << "the mirrored camera keeps up: " << mirroredLow;
}

TEST_F(CameraFollowTest, OnlyTheRunningViewFollows) {
    MakeRunner();
    follow_->SetStateFollow(CameraFollowState::Home);
    UiDriver::RunSeconds(0.3);
    const Vector3 home = GameScene::kRunnerStart + GameScene::kOffsetPositionHome;
    EXPECT_EQ(follow_->GetTransform()->GetPosition(), home);
    Run(runner_->Forward(), 1, 0);
    EXPECT_EQ(follow_->GetTransform()->GetPosition(), home);
}

TEST_F(CameraFollowTest, TheSceneMovesTheCameraToItsPoses) {
    Load(GameScene::kName);
    CameraFollow* camera = CameraFollow::Instance();
    ASSERT_NE(camera, nullptr);
    engine::Transform* view = camera->GetTransform();
    UiDriver::RunSeconds(0.3);
    EXPECT_EQ(camera->CurrentState(), CameraFollowState::Home);
    // The level's track says where the run starts.
    const Vector3 start = Game()._player->GetTransform()->GetPosition();
    EXPECT_EQ(start, (Vector3{0, 0, TrackDataLoader::Load()[0].Start}));
    EXPECT_EQ(view->GetPosition(), start + GameScene::kOffsetPositionHome);

    Game().StartPlay();
    UiDriver::RunFrames(1);
    Game().PrepareArena();
    EXPECT_EQ(camera->CurrentState(), CameraFollowState::Arena);
    // Both the move and the turn take 0.25 s of game time.
    engine::Time::SetTimeScale(0);
    UiDriver::RunSeconds(0.5);
    EXPECT_NE(view->GetPosition(), Arena()->TfCamera->GetPosition());
    engine::Time::SetTimeScale(1);
    UiDriver::RunSeconds(0.3);
    EXPECT_EQ(view->GetPosition(), Arena()->TfCamera->GetPosition());
    const Vector3 turned = view->GetEulerAngles(), point = Arena()->TfCamera->GetEulerAngles();
    EXPECT_NEAR(turned.x, point.x, 0.01f);
    EXPECT_NEAR(turned.y, point.y, 0.01f);

    // Clearing the level brings the runner back to its start and the camera home.
    Game().LoadLevel();
    UiDriver::RunSeconds(0.3);
    EXPECT_EQ(Game()._player->GetTransform()->GetPosition(), start);
    EXPECT_EQ(view->GetPosition(), start + GameScene::kOffsetPositionHome);
    EXPECT_NEAR(view->GetEulerAngles().x, GameScene::kOffsetRotationRunning.x, 0.01f);
}

}  // namespace
