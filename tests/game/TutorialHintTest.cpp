// The pointer hints over the board: placement by the screen's shape and their loops.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TutorialChallenge.h"
#include "game/ui/TutorialMergeUnit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using engine::RectTransform;
using engine::Vector2;
using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

class TutorialHintTest : public testing_support::EngineTest {
protected:
    // Wires the hint by hand in place of a loaded scene. The fill of 0.7 and the hand at (50, 20)
    // are deliberately not 0, so that a reset can be seen, and the two positions differ so that a
    // wrong choice of screen shows.
    TutorialMergeUnit* MakeMergeHint() {
        engine::Canvas* canvas = UiBuilder::MakeCanvas();
        RectTransform* rect = RectTransform::Create("MergeHint", canvas->GetTransform());
        auto* hint = rect->GetGameObject()->AddComponent<TutorialMergeUnit>();
        hint->_tutorialRect = rect;
        RectTransform* arrow = RectTransform::Create("Arrow", rect);
        hint->_arrowImg = arrow->GetGameObject()->AddComponent<engine::Image>();
        hint->_arrowImg->SetFillAmount(0.7f);
        RectTransform* hand = RectTransform::Create("Hand", rect);
        hand->SetAnchoredPosition({50, 20});
        hint->_handRect = hand;
        hint->DeltaX = 200;
        hint->_9_16_Pos = {-100, 300};
        hint->_9_21_Pos = {-120, 420};
        return hint;
    }
};

TEST_F(TutorialHintTest, TallScreensAreThoseAbove21By10) {
    struct Case {
        int width, height;
        bool tall;
    };
    // The limit is a height of 2.1 times the width. 2250 / 1080 is about 2.08 and not tall, 2280 /
    // 1080 is about 2.11 and tall; the square and the very long screen cover the extremes.
    for (const Case c : {Case{1080, 1920, false}, Case{1080, 2400, true}, Case{1080, 2250, false},
                         Case{1080, 2280, true}, Case{1080, 1080, false}, Case{1080, 4000, true}}) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(TutorialMergeUnit::IsTallScreen(), c.tall) << c.width << "x" << c.height;
        EXPECT_EQ(TutorialChallenge::IsTallScreen(), c.tall) << c.width << "x" << c.height;
    }
}

TEST_F(TutorialHintTest, TheMergeHintResetsThenTakesItsPlaceAFrameLater) {
    for (const bool tall : {false, true}) {
        // Set before the hint is made, so the right shape is known whenever the hint reads it.
        engine::Screen::SetSize(1080, tall ? 2400 : 1920);
        TutorialMergeUnit* hint = MakeMergeHint();
        // The first frame only resets: fill, hand and hint are all at 0, and the position for the
        // screen comes with the second.
        UiDriver::RunFrames(1);
        EXPECT_EQ(hint->_arrowImg->GetFillAmount(), 0.0f);
        EXPECT_EQ(hint->_handRect->GetAnchoredPosition(), (Vector2{0, 0}));
        EXPECT_EQ(hint->_tutorialRect->GetAnchoredPosition(), (Vector2{0, 0}));
        UiDriver::RunFrames(1);
        EXPECT_EQ(hint->_tutorialRect->GetAnchoredPosition(), tall ? hint->_9_21_Pos : hint->_9_16_Pos);
        // Removes this pass's hint at once, so it cannot run beside the one made for the other
        // screen.
        engine::DestroyImmediate(hint->GetGameObject());
    }
}

TEST_F(TutorialHintTest, TheMergeHintLoopsWhileItShows) {
    TutorialMergeUnit* hint = MakeMergeHint();
    // Lets the reset and the placing pass first, so that they cannot disturb the loops started
    // next.
    UiDriver::RunFrames(2);
    hint->OnTutorial();
    // One second is half of a two-second pass: the fill is at 0.5 and the hand halfway along
    // DeltaX, at 100 of 200.
    UiDriver::RunSeconds(1.0);
    EXPECT_NEAR(hint->_arrowImg->GetFillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(hint->_handRect->GetAnchoredPosition().x, 100, 4);
    // Each pass starts over.
    UiDriver::RunSeconds(1.5);
    // 2.5 s in all is 0.5 s into the second pass, a quarter of the way: fill 0.25 and x 50. A loop
    // that ran back instead of starting over would be near 0.75 here.
    EXPECT_NEAR(hint->_arrowImg->GetFillAmount(), 0.25f, 0.02f);
    EXPECT_NEAR(hint->_handRect->GetAnchoredPosition().x, 50, 4);

    // A second start replaces the loops instead of adding to them.
    hint->OnTutorial();
    EXPECT_TRUE(hint->ArrowTween().IsPlaying());

    // Switching the object off must end both tweens at once, with no frame in between; left
    // active, they would go on moving a hidden hint.
    hint->GetGameObject()->SetActive(false);
    EXPECT_FALSE(hint->ArrowTween().IsActive());
    EXPECT_FALSE(hint->HandTween().IsActive());
}

TEST_F(TutorialHintTest, TheChallengeHintTracesThePointsOfItsScreen) {
    engine::Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* rect = RectTransform::Create("ChallengeHint", canvas->GetTransform());
    auto* hint = rect->GetGameObject()->AddComponent<TutorialChallenge>();
    hint->_tutorialRect = rect;
    hint->_point1916 = {-245, 400};
    hint->_point2916 = {200, 400};
    hint->_point1921 = {-345, 500};
    hint->_point2921 = {300, 500};
    // These are the component's own defaults, not set above. Each shares its x with the first
    // point of its screen, so the first leg goes straight up.
    EXPECT_EQ(hint->_916InitPos, (Vector2{-245, 120}));
    EXPECT_EQ(hint->_921InitPos, (Vector2{-345, 140}));

    engine::Screen::SetSize(1080, 2400);
    hint->OnInit();
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{-345, 140}));
    EXPECT_EQ(hint->Point2(), (Vector2{300, 500}));

    // The same object is initialised again after the screen changes, which shows that the choice
    // is made on every OnInit and not kept from the first.
    engine::Screen::SetSize(1080, 1920);
    hint->OnInit();
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{-245, 120}));
    hint->OnTutorial();
    // The path goes from (-245, 120) up to (-245, 400) and then across to (200, 400). At 1.15 s
    // the first leg is as good as done, with x unchanged.
    UiDriver::RunSeconds(1.15);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, -245, 1);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, 400, 8);
    // At 1.15 + 2.0 = 3.15 s the second leg is near its end; 0.1 s later the pass has begun again
    // from the lower point.
    UiDriver::RunSeconds(2.0);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 200, 8);
    // Then from the start again.
    UiDriver::RunSeconds(0.1);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, -245, 2);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, 120, 2);
}

}  // namespace
