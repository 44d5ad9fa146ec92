// The rating prompt over the home screen, driven by taps: when a rating asks for the store's review
// and how soon the prompt closes, the close action, the store page when the review cannot run, and a
// prompt that takes no second answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/RatingPanel.h"
#include "sdk/common/AnswerMode.h"
#include "sdk/review/LocalReview.h"
#include "sdk/review/ReviewSdk.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

class RatingPanelTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UserData::SetIsOpenedRating(false);
        review_ = std::make_shared<sdk::review::LocalReview>();
        sdk::review::ReviewSdk::Install(review_);
    }
    void TearDown() override {
        sdk::review::ReviewSdk::Install(nullptr);
        ScreensTest::TearDown();
    }
    static RatingPanel& Rating() { return *UIManager::GetPanel<RatingPanel>(); }
    static HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    static std::string StorePage() { return "market://details?id=" + engine::Application::Identifier(); }

    // The scene "Game" at level 5, where the home screen opens the prompt by itself once ever. Then it
    // is shown again with an action that counts its calls and notes the game time of the first.
    void Open() {
        UserData::SetCurrentLevel(5);
        UserData::SetIsUnlockChallengeMode(true);
        UserData::SetThisLevelIsOpenedBossFightPanel(4);
        const bool first = !UserData::IsOpenedRating();
        LoadGame();
        Settle();
        EXPECT_EQ(Rating().IsShowing(), first);
        EXPECT_TRUE(UserData::IsOpenedRating());
        Rating().HideImmediate();
        closes_ = 0;
        Rating().Show([this] {
            if (closes_++ == 0) closedAt_ = engine::Time::GameTime();
        });
        Settle();
    }
    // Taps rate; the seconds of game time from the tap's frame to the close.
    double TapRateAndTimeTheClose() {
        TapOn(*Rating()._btnRate);
        const double tapped = engine::Time::GameTime();
        Settle(2);
        return closedAt_ - tapped;
    }

    std::shared_ptr<sdk::review::LocalReview> review_;
    int closes_ = 0;
    double closedAt_ = 0;
};

TEST_F(RatingPanelTest, TheRatingDecidesTheReviewAndTheWaitBeforeClosing) {
    struct Case {
        const char* what;
        int star;  // index tapped, or -1 for none
        bool review;
        double closeAfter;
    };
    const std::vector<Case> cases = {
        {"untouched", -1, true, 1.15},
        {"fourth star", 3, false, 0.95},
        {"fifth star", 4, true, 1.05},
        {"first star", 0, false, 0.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        const int requests = review_->Requests();
        const int launches = review_->Launches();
        if (c.star >= 0) {
            TapOn(*Rating()._btnArray.at(static_cast<size_t>(c.star)));
            Settle(0.6);
            for (size_t i = 0; i < Rating()._imgArray.size(); ++i)
                EXPECT_EQ(Rating()._imgArray[i]->GetSprite(),
                          static_cast<int>(i) <= c.star ? Rating()._goldStar : Rating()._silverStar);
        }
        EXPECT_NEAR(TapRateAndTimeTheClose(), c.closeAfter, 2.5 / 60);
        EXPECT_EQ(review_->Requests() - requests, c.review ? 1 : 0);
        EXPECT_EQ(review_->Launches() - launches, c.review ? 1 : 0);
        EXPECT_EQ(closes_, 1);
        EXPECT_FALSE(Rating().IsShowing());
        EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
        EXPECT_TRUE(engine::Application::LastOpenedURL().empty());
    }
}

TEST_F(RatingPanelTest, AfterTheFirstCloseOrRatingNothingRunsTwice) {
    Open();
    TapOn(*Rating()._btnClose);
    TapOn(*Rating()._btnClose);
    TapOn(*Rating()._btnRate);
    TapOn(*Rating()._btnArray.at(1));
    Settle(2);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(review_->Requests(), 0);
    EXPECT_FALSE(Rating().IsShowing());
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
    // Closed already: a hide does nothing.
    Rating().Hide();
    EXPECT_EQ(closes_, 1);

    Open();
    TapOn(*Rating()._btnRate);
    TapOn(*Rating()._btnRate);
    TapOn(*Rating()._btnClose);
    Settle(2);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(review_->Requests(), 1);
}

TEST_F(RatingPanelTest, AReviewThatCannotRunOpensTheStorePage) {
    struct Case {
        const char* what;
        bool failRequest;
        bool failLaunch;
        sdk::AnswerMode mode;
        bool store;
    };
    const std::vector<Case> cases = {
        {"request fails", true, false, sdk::AnswerMode::AtOnce, true},
        {"launch fails", false, true, sdk::AnswerMode::AtOnce, true},
        {"service throws", false, false, sdk::AnswerMode::Throw, true},
        {"late answers, after the prompt closed", false, false, sdk::AnswerMode::Late, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        review_->SetFailRequest(c.failRequest);
        review_->SetFailLaunch(c.failLaunch);
        review_->SetAnswer(c.mode);
        LogSink().Clear();
        const int requests = review_->Requests();
        const int launches = review_->Launches();
        TapRateAndTimeTheClose();
        EXPECT_FALSE(Rating().IsShowing());
        if (c.mode == sdk::AnswerMode::Late) {
            // The review goes on without the prompt.
            EXPECT_EQ(review_->AnswerPending(), 1u);
            UiDriver::RunFrames(2);
            EXPECT_EQ(review_->AnswerPending(), 1u);
            UiDriver::RunFrames(2);
            EXPECT_EQ(review_->Requests() - requests, 1);
            EXPECT_EQ(review_->Launches() - launches, 1);
        }
        EXPECT_EQ(LogSink().Contains(engine::LogLevel::Info, "Open URL: " + StorePage()), c.store);
        review_->SetAnswer(sdk::AnswerMode::AtOnce);
        review_->SetFailRequest(false);
        review_->SetFailLaunch(false);
    }
}

}  // namespace
