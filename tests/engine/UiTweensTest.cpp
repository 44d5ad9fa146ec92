/*
 * Steps the world in fixed 0.1 s frames and reads tweened UI components back. One test samples
 * linear tweens halfway and at their end; the other destroys the tweened object mid-fade and
 * checks that the tween stops without reporting completion.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class UiTweensTest : public testing_support::EngineTest {
protected:
    // Frames of 0.1 s: the tweens below end on a frame boundary.
    void Run(int frames) { World::Current().RunFrames(frames, 0.1); }
};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValuesOverTheirDuration) {
    RectTransform* rt = RectTransform::Create("panel");
    auto* group = rt->GetGameObject()->AddComponent<CanvasGroup>();
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    auto* slider = rt->GetGameObject()->AddComponent<Slider>();
    group->SetAlpha(0);

    DOAnchorPos(rt, {100, -50}, 1).SetEase(Ease::Linear);
    DOFade(group, 1, 1).SetEase(Ease::Linear);
    DOFade(image, 0.5f, 1).SetEase(Ease::Linear);
    DOColor(image, Color(0, 0, 1, 1), 2).SetEase(Ease::Linear);
    DOValue(slider, 1, 1).SetEase(Ease::Linear);

    // Five frames make 0.5 s, half of the one-second tweens, so x stands at 50 of 100 and y at -25
    // of -50.
    Run(5);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rt->GetAnchoredPosition().y, -25, 1e-3f);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-3f);
    Run(5);
    // Compared exactly, unlike the halfway values: a finished tween has to land on its target
    // without rounding left over.
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(slider->GetValue(), 1);
    // The colour tween started later than the fade and drives the alpha from then on.
    Run(10);
    EXPECT_EQ(image->GetColor(), Color(0, 0, 1, 1));
}

TEST_F(UiTweensTest, TweensDieWithTheirComponent) {
    RectTransform* rt = RectTransform::Create("panel");
    auto* group = rt->GetGameObject()->AddComponent<CanvasGroup>();
    Tween fade = DOFade(group, 0, 1);
    bool completed = false;
    fade.OnComplete([&] { completed = true; });
    Run(2);
    EXPECT_TRUE(Tweens::IsTweening(group));
    Destroy(rt->GetGameObject());
    // Two seconds are well past the one-second fade, so a tween that outlived its target would
    // have completed by now.
    Run(20);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
    // With a null target the returned handle tests false.
    EXPECT_FALSE(DOFade(static_cast<CanvasGroup*>(nullptr), 1, 1));
}

}  // namespace
