// The native-ad blocks of the screens, in the game's own scenes.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/content/BoardScene.h"
#include "game/content/GameScene.h"
#include "game/services/gma/GmaNativeAds.h"
#include "game/services/gma/GmaNativeView.h"
#include "game/ui/GamePanel.h"
#include "game/ui/HomePanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

namespace {

using Zelk::Service::GmaNativeAds;
using Zelk::Service::GmaNativeView;

class NativeBlocksTest : public flow_test::FlowSceneTest {};

TEST_F(NativeBlocksTest, TheHomeBlockShowsItsPlaceholderThenTheAd) {
    Load(GameScene::kName);
    HomePanel* home = Panel<HomePanel>();
    ASSERT_NE(home, nullptr);
    // The block must be active in the whole hierarchy, because an inactive parent would keep the
    // placeholder off the screen even with its own flag set.
    ASSERT_TRUE(home->_objNativeAds->ActiveInHierarchy());
    auto* view = home->_objNativeAds->GetComponent<GmaNativeView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(home->_objNativeAds->GetComponent<GmaNativeAds>(), nullptr);
    // The "Sponsored" decor is the placeholder.
    EXPECT_EQ(view->_objLoading->GetName(), "Sponsored");
    EXPECT_TRUE(view->_objLoading->ActiveSelf());
    EXPECT_FALSE(view->_objContent->ActiveSelf());
    // Long enough for the ad to arrive and for the view to swap the placeholder for the content.
    Run(1.5);
    EXPECT_FALSE(view->_objLoading->ActiveSelf());
    EXPECT_TRUE(view->_objContent->ActiveSelf());
    // The expected texts are read from a default-constructed NativeContent, so the test follows
    // the SDK's defaults instead of repeating them.
    EXPECT_EQ(view->_tmpHeadline->GetText(), sdk::adnetwork::NativeContent{}.Headline);
    EXPECT_EQ(view->_tmpCta->GetText(), sdk::adnetwork::NativeContent{}.CallToAction);
    EXPECT_EQ(view->_rawAdChoice->GetTexture(), "adchoices");
}

TEST_F(NativeBlocksTest, LoadingChallengeWhileAGamePanelSlideshowStepIsPendingRunsNothingOnTheDeadView) {
    Load(GameScene::kName);
    GamePanel* game = Panel<GamePanel>();
    ASSERT_NE(game, nullptr);
    // Both blocks are switched on, so the scene change below meets two running slideshows.
    game->SetActiveNativeAds(true, true);
    Run(1.5);
    // A Ref tests false once its object is destroyed, which a raw pointer could not tell. The
    // checks after the scene change rely on that.
    engine::Ref<GmaNativeView> top = game->_objNativeAdsTop->GetComponent<GmaNativeView>();
    engine::Ref<GmaNativeView> bottom = game->_objNativeAdsBottom->GetComponent<GmaNativeView>();
    ASSERT_TRUE(top && bottom);
    ASSERT_TRUE(top->IsSlideshowRunning());
    ASSERT_TRUE(bottom->IsSlideshowRunning());
    Run(0.5);  // a step is half-way
    // Leaving the game scene destroys both views while their next slideshow step is still waiting.
    Load(BoardScene::kChallenge);
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
    // Time has to pass in the new scene, since a step that outlived its view would show itself
    // only when it came due.
    Run(3);  // the pending steps would have come by now
    EXPECT_FALSE(top);
}

}  // namespace
