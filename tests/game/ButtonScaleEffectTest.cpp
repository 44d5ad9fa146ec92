// Press feedback: a button shrinks while held and grows back on release.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ButtonScaleEffect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

// Holds a button down, samples its scale during and after the shrink, then releases it and checks
// both the restored size and the click; a second case puts the effect on an object that has no
// rectangle. Pointer events go in first, then UiDriver runs the frames in which they take effect.
class ButtonScaleEffectTest : public testing_support::EngineTest {};

TEST_F(ButtonScaleEffectTest, HeldItShrinksAndReleasedItGrowsBackWhileTheClickStillCounts) {
    engine::Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeEventSystem();
    engine::Button* button = UiBuilder::MakeButton("Btn", canvas->GetTransform(), {0, 0}, {300, 200});
    auto* effect = button->GetGameObject()->AddComponent<ButtonScaleEffect>();
    int clicks = 0;
    button->OnClick().AddListener(*button, [&] { ++clicks; });
    UiDriver::RunFrames(1);
    const engine::Vector2 centre = UiDriver::CentreOf(button->GetGameObject());

    engine::Input::PointerDown(centre);
    // The press is seen in the next frame, whose tween pass starts the shrink; a frame later it is under way.
    UiDriver::RunFrames(2);
    // A value strictly between 1 and 0.8 shows that the scale is tweened; a jump to the held size
    // would already give 0.8 here.
    const float partway = effect->_rectTransform->GetLocalScale().x;
    EXPECT_LT(partway, 1.0f);
    EXPECT_GT(partway, 0.8f);
    UiDriver::RunSeconds(0.3);
    EXPECT_NEAR(effect->_rectTransform->GetLocalScale().x, 0.8f, 1e-5f);
    EXPECT_NEAR(effect->_rectTransform->GetLocalScale().y, 0.8f, 1e-5f);

    // Released where it was pressed, while the button stands at 0.8 of its size: this must still
    // count as exactly one click.
    engine::Input::PointerUp(centre);
    UiDriver::RunSeconds(0.3);
    EXPECT_NEAR(effect->_rectTransform->GetLocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonScaleEffectTest, WithoutARectangleItSaysSoAndScalesNothing) {
    // A plain object has no RectTransform, so the effect logs the object's name and its reference
    // stays empty. The frame run below shows that the scale is then left alone.
    engine::GameObject* plain = engine::GameObject::Create("PlainButton");
    auto* effect = plain->AddComponent<ButtonScaleEffect>();
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "RectTransform is missing on PlainButton."));
    EXPECT_FALSE(effect->_rectTransform);
    UiDriver::RunFrames(1);
    EXPECT_EQ(plain->GetTransform()->GetLocalScale().x, 1.0f);
}

}  // namespace
