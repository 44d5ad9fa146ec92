// The two billboards of the scene "Game" as the level flow shows and hides them.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/content/GameScene.h"
#include "game/ui/GamePanel.h"
#include "sdk/billboard/BillboardSdk.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;

namespace {

class BillboardSceneTest : public flow_test::FlowSceneTest {
protected:
    void LoadGame() {
        // Has to come before the load, because the scene's manager starts the platform as the
        // scene comes up.
        billboard_->SetActivationDelay(1);
        Load(GameScene::kName);
        UiDriver::RunSeconds(1.5);  // the platform has filled both placements
    }
    // Looks the panel up afresh on each call, since a reload replaces it, and leaves out empty
    // references.
    static std::vector<AdvertyItem*> Items() {
        std::vector<AdvertyItem*> items;
        for (const auto& item : Panel<GamePanel>()->_advertyItems)
            if (item) items.push_back(item.Get());
        return items;
    }
    // Having an ad and showing it are separate things. The placement must be activated in both
    // cases, so a hidden billboard is hidden by the game and not for want of an ad.
    static void ExpectShown(bool shown, const char* when) {
        ASSERT_EQ(Items().size(), 2u) << when;
        for (AdvertyItem* item : Items()) {
            EXPECT_TRUE(item->_adPlacement->IsActivated()) << when;
            EXPECT_EQ(item->IsShowingAd(), shown) << when;
        }
    }
    // A press on the first billboard where the camera sees it now.
    void PressBillboard() {
        // Worked out for each press, because the camera may stand elsewhere in the arena than
        // during the run.
        const engine::Vector3 at =
            engine::Camera::Main()->WorldToScreenPoint(Items()[0]->GetTransform()->GetPosition());
        engine::Input::PointerDown({at.x, at.y});
        // The press and the release get a frame each, so the game sees them as two steps.
        UiDriver::RunFrames(1);
        engine::Input::PointerUp({at.x, at.y});
        UiDriver::RunFrames(1);
    }
};

TEST_F(BillboardSceneTest, ShownOnlyWhileANormalLevelRunsAndClickedOnlyThen) {
    LoadGame();
    EXPECT_TRUE(billboard_->IsRunning());
    ExpectShown(false, "at home, although filled");

    Game().StartPlay();
    ExpectShown(true, "running");
    PressBillboard();
    EXPECT_EQ(billboard_->Clicks().size(), 1u);

    Game().PrepareArena();
    ExpectShown(false, "arena");
    PressBillboard();
    // Still the one click from the run: a press on the same billboard while it is hidden adds
    // none.
    EXPECT_EQ(billboard_->Clicks().size(), 1u);
}

TEST_F(BillboardSceneTest, HiddenByTheLevelsEndAndNeverShownInDebugMode) {
    struct Case {
        const char* name;
        bool debug;
        // A plain function pointer is enough because the lambdas capture nothing; the manager
        // comes in as an argument.
        void (*end)(GameManager&);
        bool shownWhileRunning;
    };
    const Case cases[] = {
        {"win", false, [](GameManager& g) { g.OnLevelComplete(ModeBattle::Normal, nullptr); }, true},
        {"loss on the track", false, [](GameManager& g) { g.OnLevelFail(true); }, true},
        {"debug mode", true, [](GameManager& g) { g.OnLevelFail(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in every round and before the load, so the value of the previous case does not
        // carry over.
        Settings().IsDebugMode = c.debug;
        LoadGame();
        Game().StartPlay();
        ExpectShown(c.shownWhileRunning, "running");
        c.end(Game());
        ExpectShown(false, "after the end");
    }
}

TEST_F(BillboardSceneTest, ThePlatformStopsWithTheScene) {
    LoadGame();
    ASSERT_TRUE(billboard_->IsRunning());
    Load(GameScene::kName);
    // Two loads make two launches but only one stop, that of the first scene, as the second is
    // still running.
    EXPECT_EQ(billboard_->Stops(), 1);
    EXPECT_TRUE(billboard_->IsRunning()) << "the new scene's manager started it again";
    EXPECT_EQ(billboard_->Launches().size(), 2u);
}

}  // namespace
