/*
 * Checks when the local billboard fills placements, which clicks it counts and what it writes to
 * its file. The fixture installs one billboard with a 1 s activation delay as the global SDK;
 * placements are created on game objects and find it there, without being handed it. The tests
 * then run the world to points just before and after that delay, and compare counters raised by
 * the placements' own callbacks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/billboard/AdPlacement.h"
#include "sdk/billboard/BillboardSdk.h"
#include "sdk/billboard/BillboardSettings.h"
#include "sdk/billboard/ClickablePlacement.h"
#include "sdk/billboard/LocalBillboard.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace sdk::billboard;

class BillboardStandInTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        billboard_ = std::make_shared<LocalBillboard>();
        billboard_->SetActivationDelay(1.0);
        BillboardSdk::Install(billboard_);
    }
    // The billboard is uninstalled before the engine is torn down, the reverse of the set-up
    // order.
    void TearDown() override {
        BillboardSdk::Install(nullptr);
        EngineTest::TearDown();
    }
    void Run(double seconds) { engine::World::Current().RunFor(seconds, 60); }
    // The counter is held by address, so it has to outlive the placement. The uneven colour with
    // alpha 0.25 makes it visible if a fill overwrites the sprite's tint.
    AdPlacement* Placement(const char* name, int* activations) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color{0.3f, 0.5f, 0.7f, 0.25f});
        auto* placement = go->AddComponent<AdPlacement>();
        placement->SubscribeActivated([activations](AdPlacement&) { ++*activations; });
        return placement;
    }
    std::shared_ptr<LocalBillboard> billboard_;
};

TEST_F(BillboardStandInTest, APlacementIsFilledAfterTheDelayOnceThePlatformRuns) {
    int activations = 0;
    AdPlacement* placement = Placement("Board", &activations);
    // Three times the delay, so the wait alone can't be what holds the fill back.
    Run(3);
    EXPECT_EQ(activations, 0) << "nothing is filled before the platform starts";
    billboard_->Start(LaunchData{"key", true, UserData{}});
    // 0.5 s after the start is short of the 1 s delay; the next run brings it to 1.5 s and past
    // it.
    Run(0.5);
    EXPECT_EQ(activations, 0);
    Run(1);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(placement->IsActivated());
    // The platform's picture, labelled simulated; the game's colour and alpha stay.
    auto* sprite = placement->GetGameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->GetCaption(), AdPlacement::kSimulatedCaption);
    EXPECT_EQ(sprite->GetColor(), (engine::Color{0.3f, 0.5f, 0.7f, 0.25f}));
    Run(3);
    EXPECT_EQ(activations, 1) << "filled once";
}

TEST_F(BillboardStandInTest, StoppingOrDestroyingBeforeTheFillLeavesNoCall) {
    int stoppedActivations = 0, destroyedActivations = 0, keptActivations = 0;
    billboard_->Start(LaunchData{});
    Placement("Stopped", &stoppedActivations);
    // Lets the placement begin its wait, so that Stop interrupts a pending fill rather than coming
    // before one.
    Run(0.1);
    billboard_->Stop();
    Run(2);
    EXPECT_EQ(stoppedActivations, 0);
    EXPECT_EQ(billboard_->Stops(), 1);

    billboard_->Start(LaunchData{});
    AdPlacement* gone = Placement("Destroyed", &destroyedActivations);
    // The control: it waits through the same time, which shows that fills do happen and that
    // destroying one placement doesn't cancel another's.
    Placement("Kept", &keptActivations);
    Run(0.1);
    engine::DestroyImmediate(gone->GetGameObject());
    Run(2);
    EXPECT_EQ(destroyedActivations, 0);
    EXPECT_EQ(keptActivations, 1);
}

TEST_F(BillboardStandInTest, AListenerRemovedIsNotCalled) {
    billboard_->Start(LaunchData{});
    int activations = 0;
    // Built by hand because the Placement helper drops the token that is needed to unsubscribe.
    auto* placement = engine::GameObject::Create("Board")->AddComponent<AdPlacement>();
    const int token = placement->SubscribeActivated([&](AdPlacement&) { ++activations; });
    EXPECT_EQ(placement->ActivatedSubscribers(), 1u);
    placement->UnsubscribeActivated(token);
    EXPECT_EQ(placement->ActivatedSubscribers(), 0u);
    Run(2);
    // The fill still happens without a listener, so the count of 0 comes from the removal and not
    // from a placement left unfilled.
    EXPECT_TRUE(placement->IsActivated());
    EXPECT_EQ(activations, 0);
}

TEST_F(BillboardStandInTest, AWorldPlacementCountsPressesOnItsPictureWhileClickable) {
    engine::Screen::SetSize(540, 960);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // Set back along z from the board, with the same x and y, so the middle of the 540 by 960
    // screen, (270, 480), falls on the picture.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* board = engine::GameObject::Create("Board");
    board->AddComponent<engine::SpriteRenderer>()->SetSize({4, 2});
    auto* click = board->AddComponent<ClickablePlacement>();
    Run(0.1);
    // Down and up are in separate runs, so each is seen by the engine before the other follows.
    auto press = [&](engine::Vector2 at) {
        engine::Input::PointerDown(at);
        Run(0.05);
        engine::Input::PointerUp(at);
        Run(0.05);
    };
    press({270, 480});  // the middle of the screen: on the picture
    press({20, 900});   // far off it
    EXPECT_EQ(billboard_->Clicks(), std::vector<std::string>{"Board"});
    // The same point that counted before now adds nothing, so the total stays at 1.
    click->SetEnabled(false);
    press({270, 480});
    EXPECT_EQ(billboard_->Clicks().size(), 1u);
}

TEST_F(BillboardStandInTest, LaunchDataIsKeptWithoutTheKeyInItsFile) {
    const BillboardSettings settings = [] {
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        return BillboardSettings::Load();
    }();
    // The final search means something only if there is a key to look for.
    EXPECT_FALSE(settings.ApiKey.empty());
    test::TempDirectory dir;
    const auto file = dir.Path() / LocalBillboard::kDefaultFileName;
    LocalBillboard billboard(file.string());
    billboard.Start(LaunchData{settings.ApiKey, settings.SandboxMode, UserData{}});
    billboard.ReportClick("Board");
    billboard.Stop();
    ASSERT_EQ(billboard.Launches().size(), 1u);
    // The key is kept in memory as given; leaving it out applies to the file alone.
    EXPECT_EQ(billboard.Launches()[0].ApiKey, settings.ApiKey);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Proves that the file was written and read, so the missing key below isn't just the result of
    // an empty text. The billboard is still alive here, so its lines must already be on disk.
    EXPECT_NE(text.find("\"click\""), std::string::npos);
    EXPECT_EQ(text.find(settings.ApiKey), std::string::npos);
}

}  // namespace
