// The floating joystick: values from the drag on a 1000-pixel screen, the knob's reach, taps, the
// dynamic centre, the axes, and the order of what goes out on the channel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/content/JoystickBuilder.h"
#include "tests/support/EngineTest.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Runner::UIJoystick;

namespace {

constexpr Vector2 kPress{500, 700};

// Each test builds one joystick on a new channel, feeds it pointer input and steps the world.
// events_ collects all four channel signals in one list, so their order within a frame can be
// compared, while values_ keeps the published vectors alone.
class UIJoystickTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1000, 2000);
        channel_ = std::make_shared<Runner::SO::InputChannelSO>();
        listener_ = engine::GameObject::Create("Listener");
        channel_->JoystickUpdated.Add(*listener_, [this](Vector2 v) {
            values_.push_back(v);
            events_.push_back("value " + Show(v));
        });
        channel_->PointerDown.Add(*listener_, [this] { events_.push_back("down"); });
        channel_->PointerUp.Add(*listener_, [this] { events_.push_back("up"); });
        channel_->Tapped.Add(*listener_, [this] { events_.push_back("tap"); });
    }

    // Steps one frame after building and discards what it recorded, so a test sees only what
    // follows its own input.
    UIJoystick* Make(const JoystickData& data = {}) {
        joystick_ = JoystickBuilder::Build(data, channel_);
        Frame();
        Clear();
        return joystick_;
    }

    // Two decimals make the events comparable as text. The sign of a negative zero survives: -0.0
    // prints as -0.00 and would not match 0.00.
    static std::string Show(Vector2 v) {
        char text[64];
        std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
        return text;
    }
    static void Frame() { engine::World::Current().Step(1.0 / 60.0); }
    void Clear() {
        values_.clear();
        events_.clear();
    }
    Vector3 Background() const { return joystick_->_background->GetTransform()->GetPosition(); }
    float KnobOffset() const {
        const Vector3 d = joystick_->KnobTransform()->GetPosition() - Background();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    // Press at kPress, then drag by the offset; the value of the drag frame.
    Vector2 Drag(Vector2 offset) {
        // Press and move get a frame each, so the centre is set at kPress before the offset is
        // measured from it.
        Input::PointerDown(kPress);
        Frame();
        Input::PointerMove(kPress + offset);
        Frame();
        return joystick_->JoystickValue();
    }

    std::shared_ptr<Runner::SO::InputChannelSO> channel_;
    engine::GameObject* listener_ = nullptr;
    UIJoystick* joystick_ = nullptr;
    std::vector<Vector2> values_;
    std::vector<std::string> events_;
};

// At width 1000 a value of 1 takes 200 pixels, so 100 pixels give 100 / 200 = 0.5. The diagonal
// (150, 150) is 212.1 long, past the 200, so it is cut to length 1, or 0.7071 on each axis. A
// vertical drag of 50 gives 50 / 200 = 0.25; measured by the height of 2000 it would be 0.125. A
// disabled axis drops out of the value and of the knob's distance.
TEST_F(UIJoystickTest, DragValuesAndTheKnobsReach) {
    struct Case {
        const char* name;
        std::function<void(JoystickData&)> setup;
        int width;
        Vector2 drag;
        Vector2 value;
        float knob;
    };
    const auto none = [](JoystickData&) {};
    const std::vector<Case> cases = {
        {"100 px right", none, 1000, {100, 0}, {0.5f, 0}, 100},
        {"100 px left", none, 1000, {-100, 0}, {-0.5f, 0}, 100},
        {"200 px", none, 1000, {200, 0}, {1, 0}, 200},
        {"350 px: the knob stops at 200", none, 1000, {350, 0}, {1, 0}, 200},
        {"diagonal, scaled to length 1", none, 1000, {150, 150}, {0.7071f, 0.7071f}, 200},
        {"up uses the width too", none, 1000, {0, -50}, {0, -0.25f}, 50},
        {"range 0", [](JoystickData& d) { d._maxRange = 0; }, 1000, {150, 40}, {0, 0}, 0},
        {"horizontal off",
         [](JoystickData& d) { d._horizontalAxisEnabled = false; },
         1000,
         {100, 50},
         {0, 0.25f},
         50},
        {"vertical off",
         [](JoystickData& d) { d._verticalAxisEnabled = false; },
         1000,
         {100, 50},
         {0.5f, 0},
         100},
        {"width 0", none, 0, {150, 40}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case its own channel and joystick, and puts the width back to 1000 before the
        // build.
        SetUp();
        JoystickData data;
        c.setup(data);
        Make(data);
        // Set after the build, so the width 0 case shows that the width is read during the drag. A
        // division by zero would show too, since NaN fails EXPECT_NEAR.
        engine::Screen::SetSize(c.width, 2000);
        const Vector2 v = Drag(c.drag);
        EXPECT_NEAR(v.x, c.value.x, 1e-4f);
        EXPECT_NEAR(v.y, c.value.y, 1e-4f);
        ASSERT_FALSE(values_.empty());
        EXPECT_EQ(Show(values_.back()), Show(c.value));
        EXPECT_NEAR(KnobOffset(), c.knob, 1e-3f);
        EXPECT_EQ(Background(), (Vector3{kPress.x, kPress.y, 0}));
        TearDown();
    }
}

TEST_F(UIJoystickTest, APressOfAtMostTheThresholdIsATap) {
    // At 60 steps a second, 9 frames after the press frame are 0.15 s and 15 are 0.25 s, so the
    // limit falls between them.
    for (const auto& [frames, tap] : std::vector<std::pair<int, bool>>{{9, true}, {15, false}}) {
        SCOPED_TRACE(frames);
        SetUp();
        Make();
        Input::PointerDown(kPress);
        Frame();
        for (int i = 0; i < frames; ++i) Frame();
        Clear();
        Input::PointerUp(kPress);
        Frame();
        std::vector<std::string> expected = {"up"};
        if (tap) expected.push_back("tap");
        // The release publishes its reset and the frame's ordinary publish follows, hence two
        // zeros.
        expected.insert(expected.end(), {"value (0.00, 0.00)", "value (0.00, 0.00)"});
        EXPECT_EQ(events_, expected);
        TearDown();
    }
}

TEST_F(UIJoystickTest, EventOrderOnThePressAndReleaseFrames) {
    Make();
    const float idle = joystick_->_background->GetAlpha();
    Input::PointerDown(kPress);
    Frame();
    // The press frame publishes what the last release left.
    EXPECT_EQ(events_, (std::vector<std::string>{"down", "value (0.00, 0.00)"}));
    EXPECT_EQ(joystick_->_background->GetAlpha(), 0.5f);
    Input::PointerMove(kPress + Vector2{100, 0});
    // Held past a tap.
    for (int i = 0; i < 20; ++i) Frame();
    Clear();
    Input::PointerUp(kPress + Vector2{100, 0});
    Frame();
    EXPECT_EQ(events_, (std::vector<std::string>{"up", "value (0.00, 0.00)", "value (0.00, 0.00)"}));
    EXPECT_EQ(joystick_->_background->GetAlpha(), idle);
    EXPECT_EQ(KnobOffset(), 0.0f);
}

TEST_F(UIJoystickTest, APressAndAReleaseInOneFrameEndThePress) {
    Make();
    const float idle = joystick_->_background->GetAlpha();
    Input::PointerDown(kPress);
    Input::PointerUp(kPress);
    Frame();
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down", "up", "tap", "value (0.00, 0.00)", "value (0.00, 0.00)"}));
    EXPECT_EQ(joystick_->_background->GetAlpha(), idle);
    Clear();
    Frame();
    EXPECT_EQ(events_, (std::vector<std::string>{"value (0.00, 0.00)"}));
}

TEST_F(UIJoystickTest, ADynamicCentreHeldStillGivesNothing) {
    JoystickData data;
    data._isCenterDynamic = true;
    Make(data);
    // 120 / 200 = 0.6, and the background moves to the pointer at 500 + 120 = 620. The next frame
    // measures from there, so a pointer held still has an offset of 0.
    EXPECT_NEAR(Drag({120, 0}).x, 0.6f, 1e-4f);
    EXPECT_EQ(Background(), (Vector3{kPress.x + 120, kPress.y, 0}));
    Frame();
    EXPECT_EQ(joystick_->JoystickValue(), (Vector2{0, 0}));
}

TEST_F(UIJoystickTest, WithBothAxesOffOnlyTheReleaseResetIsPublished) {
    JoystickData data;
    data._horizontalAxisEnabled = false;
    data._verticalAxisEnabled = false;
    Make(data);
    Drag({150, 90});
    // The move frame and these 5 add up to about 0.1 s, so the release still counts as a tap.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(values_.empty());
    Input::PointerUp(kPress);
    Frame();
    // With both axes off the ordinary publish of each frame is silent, which leaves one zero on
    // release instead of two.
    EXPECT_EQ(values_.size(), 1u);
    EXPECT_EQ(events_, (std::vector<std::string>{"down", "up", "tap", "value (0.00, 0.00)"}));
}

TEST_F(UIJoystickTest, TheChannelShowsAndHidesTheJoystick) {
    Make();
    channel_->OnSetActiveInput(false);
    EXPECT_FALSE(joystick_->GetGameObject()->ActiveSelf());
    // While inactive, the joystick sends neither the press nor the value that an idle frame
    // brings.
    Input::PointerDown(kPress);
    Frame();
    EXPECT_TRUE(events_.empty());
    channel_->OnSetActiveInput(true);
    EXPECT_TRUE(joystick_->GetGameObject()->ActiveSelf());
    // Destroyed, it listens no more.
    engine::DestroyImmediate(joystick_->GetGameObject());
    // joystick_ now points to a destroyed object, so from here on only the channel may be used.
    channel_->OnSetActiveInput(false);
    EXPECT_FALSE(channel_->SetActiveInput.HasListeners());
}

}  // namespace
