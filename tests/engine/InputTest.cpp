/*
 * Checks how pointer and touch events fed to Input turn into per-frame state. Tests feed events,
 * step the world one frame at a time, then compare what a probe component recorded in its Update
 * with what was fed. The touch tests also read Input straight after a step, when the state of the
 * frame just run can still be read. The last test drives the same probe through UiDriver and a
 * camera instead of raw events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

using namespace engine;

namespace {

// What a component sees of the primary pointer in its Update, frame by frame.
struct Seen {
    bool down, held, up;
    Vector3 position;
};

// Samples Input from inside Update, so the tests judge what a component sees during the frame, not
// what is left after it. Both vectors gain one entry per Update, so an index names the same frame
// in each.
class PointerProbe : public Component {
public:
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::MousePosition()});
        touchCounts.push_back(Input::TouchCount());
    }
    std::vector<Seen> frames;
    std::vector<int> touchCounts;
};

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
        // The probe's start-up frame is run here and its records dropped, so frames[0] in a test
        // is the first frame that test steps itself.
        Step();  // Start
        probe->frames.clear();
        probe->touchCounts.clear();
    }
    void Step() { World::Current().Step(1.0 / 60.0); }
    PointerProbe* probe = nullptr;
};

TEST_F(InputTest, PressHoldReleaseAcrossFrames) {
    // The five steps record, in order: press at (10, 20), move to (30, 40), an idle held frame,
    // release at (50, 60), and an idle frame with the button free.
    Input::PointerDown({10, 20});
    Step();
    Input::PointerMove({30, 40});
    Step();
    Step();
    Input::PointerUp({50, 60});
    Step();
    Step();

    ASSERT_EQ(probe->frames.size(), 5u);
    const Seen& f0 = probe->frames[0];
    // held is already true on the press frame; down lasts for this one frame.
    EXPECT_TRUE(f0.down && f0.held && !f0.up);
    EXPECT_EQ(f0.position, Vector3(10, 20, 0));
    EXPECT_TRUE(!probe->frames[1].down && probe->frames[1].held);
    EXPECT_EQ(probe->frames[1].position, Vector3(30, 40, 0));
    EXPECT_TRUE(!probe->frames[2].down && probe->frames[2].held && !probe->frames[2].up);
    const Seen& f3 = probe->frames[3];
    // On the release frame held has already dropped, so held and up do not overlap, and the
    // position is that of the release.
    EXPECT_TRUE(!f3.down && !f3.held && f3.up);
    EXPECT_EQ(f3.position, Vector3(50, 60, 0));
    EXPECT_TRUE(!probe->frames[4].down && !probe->frames[4].held && !probe->frames[4].up);
    // The mouse makes no touches.
    for (int n : probe->touchCounts) EXPECT_EQ(n, 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    // Both events arrive before one step. The frame keeps down and up as separate marks, while
    // held gives the state after the last event, so a quick tap is seen although held stays false.
    Input::PointerDown({5, 5});
    Input::PointerUp({5, 5});
    Step();
    Step();
    ASSERT_EQ(probe->frames.size(), 2u);
    EXPECT_TRUE(probe->frames[0].down);
    EXPECT_TRUE(probe->frames[0].up);
    EXPECT_FALSE(probe->frames[0].held);
    EXPECT_FALSE(probe->frames[1].down || probe->frames[1].up || probe->frames[1].held);
}

TEST_F(InputTest, InputFedDuringAFrameWaitsForTheNext) {
    bool fed = false;
    struct Feeder : Component {
        // Has no initial value, so the test must set it before the first Step runs Update.
        bool* fed;
        void Update() override {
            // Update runs in all three steps; the flag, kept in the test, limits the feed to a
            // single press.
            if (!*fed) {
                *fed = true;
                Input::PointerDown({1, 1});
            }
        }
    };
    GameObject::Create("feeder")->AddComponent<Feeder>()->fed = &fed;
    Step();  // feeder starts and feeds inside Update, after the probe's view of this frame
    Step();
    Step();
    // Record 0 is the frame in which the press was fed, record 1 the first to show it. Record 2 is
    // still held, as no release is fed.
    ASSERT_EQ(probe->frames.size(), 3u);
    EXPECT_FALSE(probe->frames[0].down);
    EXPECT_TRUE(probe->frames[1].down);
    EXPECT_FALSE(probe->frames[2].down);
    EXPECT_TRUE(probe->frames[2].held);
}

TEST_F(InputTest, TouchPhasesWithFingerIds) {
    Input::TouchBegin(3, {100, 100});
    Step();
    // GetTouch takes an index, not a finger id: finger 3 sits at index 0.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::TouchBegin(7, {300, 300});
    Input::TouchMove(3, {110, 105});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Finger 3 went from (100, 100) to (110, 105), which gives a delta of (10, 5). Finger 7 began
    // later and takes index 1.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // Nothing is fed for this step, so the phase falls back to Stationary and the delta to zero
    // instead of repeating the last move.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::TouchEnd(3, {120, 105});
    Step();
    // An ended touch still counts in the frame that reports its end. One step later it is dropped
    // and finger 7 moves down from index 1 to 0, so an index must not be kept across frames.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 105));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch

    // Moves and ends of unknown fingers are ignored.
    Input::TouchMove(42, {1, 1});
    Input::TouchEnd(42, {1, 1});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, FirstFingerIsThePrimaryPointerUntilItLifts) {
    // Finger 0 lands first, so the mouse-style button and position follow it alone. In record 1
    // the position is still (10, 10) although finger 1 has moved to (510, 510).
    Input::TouchBegin(0, {10, 10});
    Step();
    Input::TouchBegin(1, {500, 500});
    Input::TouchMove(1, {510, 510});
    Step();
    Input::TouchEnd(1, {510, 510});  // the second finger does not release the pointer
    Input::TouchMove(0, {20, 30});
    Step();
    Input::TouchEnd(0, {25, 35});
    Step();

    ASSERT_EQ(probe->frames.size(), 4u);
    EXPECT_TRUE(probe->frames[0].down);
    EXPECT_FALSE(probe->frames[1].down);
    EXPECT_EQ(probe->frames[1].position, Vector3(10, 10, 0));
    // Record 2 is the frame in which finger 1 lifted: the button stays held and the position
    // follows finger 0 to (20, 30).
    EXPECT_TRUE(probe->frames[2].held);
    EXPECT_FALSE(probe->frames[2].up);
    EXPECT_EQ(probe->frames[2].position, Vector3(20, 30, 0));
    EXPECT_TRUE(probe->frames[3].up);
    EXPECT_EQ(probe->frames[3].position, Vector3(25, 35, 0));
}

TEST_F(InputTest, TouchBeganAndEndedInOneFrameShowsBothPhases) {
    // A touch has one phase per frame, so the end waits for a second frame: Began, then Ended,
    // then no touch. The button has separate flags and shows down and up together in the first
    // frame.
    Input::TouchBegin(0, {10, 10});
    Input::TouchEnd(0, {12, 10});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(probe->frames.back().down);
    EXPECT_TRUE(probe->frames.back().up);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace

namespace {

TEST_F(InputTest, DriverDragsBetweenWorldPointsThroughTheMainCamera) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->GetTransform()->SetPosition({0, 5, -10});
    camObject->GetTransform()->LookAt({0, 0, 0});
    const Vector3 from{-1, 0, 0}, to{2, 0, 1};

    // DragWorld steps the frames itself, so no Step follows. Of the six records, 0 presses at the
    // first point, 1 to 4 are held and 5 releases at the second.
    testing_support::UiDriver::DragWorld(from, to, 6);
    ASSERT_EQ(probe->frames.size(), 6u);
    EXPECT_TRUE(probe->frames.front().down);
    EXPECT_TRUE(probe->frames.back().up);
    const Vector3 a = cam->WorldToScreenPoint(from), b = cam->WorldToScreenPoint(to);
    EXPECT_NEAR(probe->frames.front().position.x, a.x, 1e-3f);
    EXPECT_NEAR(probe->frames.front().position.y, a.y, 1e-3f);
    EXPECT_NEAR(probe->frames.back().position.x, b.x, 1e-3f);
    EXPECT_NEAR(probe->frames.back().position.y, b.y, 1e-3f);
    // The bound i + 1 < size leaves out the last record, where the release has already cleared
    // held.
    for (size_t i = 1; i + 1 < probe->frames.size(); ++i) EXPECT_TRUE(probe->frames[i].held);
    // The pointer moves steadily between the two ends.
    EXPECT_GT(probe->frames[3].position.x, probe->frames[2].position.x);
}

}  // namespace
