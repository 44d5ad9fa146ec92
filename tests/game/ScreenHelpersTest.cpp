/*
 * Runs UI-blocking queries, a safe-area component and a keep-across-loads component inside a
 * stepped engine world. Tests put state into Input or Screen first and then call Step, because
 * touches and screen changes reach the components during a frame; queries by explicit position
 * need no frame. Results are read back as booleans, anchors, captured log lines and the world's
 * object list. The safe-area tests also depend on the screen being set before the component wakes,
 * since it applies its first anchors right then.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/utilities/DontDestroyOnLoad.h"
#include "game/framework/utilities/RaycastUtilities.h"
#include "game/framework/utilities/SafeArea.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using namespace com::zelk::utilities::runtime;
using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

// An element placed at canvas offset {0, 0} is hit at this screen point. Adding {0, 400} reaches
// the element at that offset and leaves the first one, as 400 exceeds their 200-unit size.
constexpr Vector2 kCentre{540, 960};

class ScreenHelpersTest : public testing_support::EngineTest {
protected:
    // One frame of fixed length, so results don't depend on real time.
    static void Step() { World::Current().Step(UiDriver::kFrame); }
};

TEST_F(ScreenHelpersTest, TouchOverUiCountsOnlyObjectsOnTheUiLayer) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeButton("button", canvas->GetTransform(), {0, 0}, {200, 200});
    Image* other = UiBuilder::MakeImage("worldLabel", canvas->GetTransform(), {0, 400}, {200, 200});
    // The label still stops the event system's pointer, but it no longer passes the layer test.
    // That difference is what separates the two kinds of query below.
    other->GetGameObject()->SetLayer(LayerMask::NameToLayer("Default"));

    EXPECT_TRUE(RaycastUtilities::PointerIsOverUI(kCentre));
    EXPECT_FALSE(RaycastUtilities::PointerIsOverUI(kCentre + Vector2{0, 400}));
    EXPECT_FALSE(RaycastUtilities::PointerIsOverUI({5, 5}));

    Input::TouchBegin(0, kCentre);
    Step();
    EXPECT_TRUE(RaycastUtilities::IsTouchBlockedByUI());
    EXPECT_TRUE(RaycastUtilities::BlockedByUI());
    // The same finger slides from the button to the label without lifting, so the answers must
    // follow its position in this frame and not where the touch began.
    Input::TouchMove(0, kCentre + Vector2{0, 400});
    Step();
    EXPECT_FALSE(RaycastUtilities::IsTouchBlockedByUI());
    EXPECT_TRUE(RaycastUtilities::BlockedByUI());  // the event system's record knows no layers
    // The release point lies off both elements, so nothing is left under the pointer after the
    // step.
    Input::TouchEnd(0, {5, 5});
    Step();
    EXPECT_FALSE(RaycastUtilities::BlockedByUI());
}

TEST_F(ScreenHelpersTest, BlockedByUiFollowsTheFirstTouchWhateverItsFingerId) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeButton("button", canvas->GetTransform(), {0, 0}, {200, 200});
    // Finger id 6 with no finger 0 present: a lookup by id 0 would find nothing here, while taking
    // the first touch in the list finds this one.
    Input::TouchBegin(6, kCentre);
    Step();
    EXPECT_TRUE(RaycastUtilities::BlockedByUI());
    Input::TouchMove(6, {5, 5});
    Step();
    EXPECT_FALSE(RaycastUtilities::BlockedByUI());
    // With the touch ended, the next answer has to come from the mouse position.
    Input::TouchEnd(6, {5, 5});
    Input::PointerMove(kCentre);  // the mouse over the button
    Step();
    EXPECT_TRUE(RaycastUtilities::BlockedByUI());
}

TEST_F(ScreenHelpersTest, NoEventSystemBlocksNothing) {
    Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeButton("button", canvas->GetTransform(), {0, 0}, {200, 200});
    Input::PointerDown(kCentre);
    Step();
    EXPECT_FALSE(RaycastUtilities::BlockedByUI());
    EXPECT_FALSE(RaycastUtilities::IsTouchBlockedByUI());
    // The direct raycast gives null without an event system, even though a button lies at this
    // position.
    EXPECT_EQ(RaycastUtilities::UIRaycast(RaycastUtilities::ScreenPosToPointerData(kCentre)), nullptr);
}

// Borrowed pointers: the world owns both objects, so they are valid only while the scene object
// lives.
struct SafeAreaScene {
    RectTransform* rect;
    SafeArea* safe;
};
// Builds a canvas with a stretched child that carries the component. Set the Screen size and safe
// area before calling this: the component wakes when the inner scope closes and has applied its
// anchors by the time this returns.
SafeAreaScene MakeSafeArea(bool conformY = true, bool logging = false) {
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* rt;
    SafeArea* safe;
    {
        BuildScope scope;  // editor fields are set before it wakes
        rt = RectTransform::Create("SafeArea", canvas->GetTransform());
        rt->Stretch();
        safe = rt->GetGameObject()->AddComponent<SafeArea>();
        safe->_conformY = conformY;
        safe->_logging = logging;
    }
    return {rt, safe};
}

TEST_F(ScreenHelpersTest, SafeAreaAnchorsFollowTheScreensSafeArea) {
    Screen::SetSize(1080, 2340);
    // The anchors are the area's edges divided by the screen size: bottom 90 / 2340 = 0.0384615,
    // top (90 + 2160) / 2340 = 0.9615385. Horizontally the area is full width, giving 0 and 1.
    Screen::SetSafeArea({0, 90, 1080, 2160});
    SafeAreaScene s = MakeSafeArea(true, true);
    EXPECT_NEAR(s.rect->GetAnchorMin().x, 0, 1e-6f);
    EXPECT_NEAR(s.rect->GetAnchorMin().y, 0.0384615f, 1e-6f);
    EXPECT_NEAR(s.rect->GetAnchorMax().x, 1, 1e-6f);
    EXPECT_NEAR(s.rect->GetAnchorMax().y, 0.9615385f, 1e-6f);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info,
                                   "New safe area applied to SafeArea: x=0, y=90, w=1080, h=2160 on "
                                   "full extents w=1080, h=2340"));
    // The rectangle fills the safe area on screen.
    Rect world = s.rect->GetWorldRect();
    EXPECT_NEAR(world.y, 90, 1e-2f);
    EXPECT_NEAR(world.height, 2160, 1e-2f);

    // An unchanged screen applies nothing; a turn applies at the next frame.
    LogSink().Clear();
    Step();
    EXPECT_EQ(LogSink().Count(LogLevel::Info), 0u);
    // Orientation, size and area change together before one step, and exactly one application is
    // logged for them. The inset now lies on x, so the left anchor becomes 90 / 2340 and the top
    // one 1080 / 1080 = 1.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetSize(2340, 1080);
    Screen::SetSafeArea({90, 0, 2160, 1080});
    Step();
    EXPECT_EQ(LogSink().Count(LogLevel::Info), 1u);
    EXPECT_NEAR(s.rect->GetAnchorMin().x, 0.0384615f, 1e-6f);
    EXPECT_NEAR(s.rect->GetAnchorMax().y, 1, 1e-6f);
}

TEST_F(ScreenHelpersTest, SafeAreaWithoutVerticalConformingSpansTheHeight) {
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 90, 1080, 2160});
    SafeAreaScene s = MakeSafeArea(false);
    // Exact comparison is fine here: with vertical conforming off the values are plain 0 and 1,
    // not the quotient 90 / 2340.
    EXPECT_EQ(s.rect->GetAnchorMin().y, 0);
    EXPECT_EQ(s.rect->GetAnchorMax().y, 1);
}

TEST_F(ScreenHelpersTest, SafeAreaOnAScreenOfNoAreaKeepsItsAnchors) {
    SafeAreaScene s = MakeSafeArea();
    Screen::SetSize(0, 0);
    Screen::SetSafeArea({0, 0, 0, 0});
    // Anchors set by hand act as a marker. A screen of size 0 would mean dividing by zero, so the
    // component must leave them alone, yet it still records the empty area as the last one seen.
    s.rect->SetAnchorMin({0.1f, 0.1f});
    Step();
    EXPECT_EQ(s.safe->LastSafeArea(), Rect(0, 0, 0, 0));
    EXPECT_EQ(s.rect->GetAnchorMin(), Vector2(0.1f, 0.1f));
    Screen::SetSize(100, 100);
    // Bottom 10 / 100 = 0.1 and top (10 + 80) / 100 = 0.9. The bottom equals the marker set
    // earlier, so the top is the check that shows a new application.
    Screen::SetSafeArea({0, 10, 100, 80});  // the stored area differs: applied again
    Step();
    EXPECT_NEAR(s.rect->GetAnchorMin().y, 0.1f, 1e-6f);
    EXPECT_NEAR(s.rect->GetAnchorMax().y, 0.9f, 1e-6f);
}

TEST_F(ScreenHelpersTest, SafeAreaWithoutRectTransformRemovesItsObject) {
    GameObject* go = GameObject::Create("Notch");
    // The component wakes inside this call, so the error is already logged on the next line.
    go->AddComponent<SafeArea>();
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(
        LogSink().Contains(LogLevel::Error, "Cannot apply safe area - no RectTransform found on Notch"));
    // The object is removed during the coming frame, not at once. The reference turns false when
    // that has happened, whereas the raw pointer can't tell.
    Ref<GameObject> ref(go);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(ScreenHelpersTest, KeptObjectOfAReloadedSceneDoesNotPileUp) {
    SceneManager::RegisterScene("Loading", [] {
        GameObject::Create("[Audio]")->AddComponent<::DontDestroyOnLoad>();
        GameObject::Create("LoadingUi");
    });
    SceneManager::RegisterScene("Game", [] { GameObject::Create("Board"); });
    // Objects already marked for destruction can still be in the world's list, so they are left
    // out; otherwise a duplicate on its way out would be counted.
    auto count = [](const std::string& name) {
        int n = 0;
        for (auto& o : World::Current().Objects())
            if (o && o->IsAlive() && !o->IsPendingDestroy() && o->GetName() == name) ++n;
        return n;
    };
    SceneManager::LoadScene("Loading");
    GameObject* kept = UiDriver::Find("[Audio]");
    ASSERT_NE(kept, nullptr);
    SceneManager::LoadScene("Game");
    EXPECT_EQ(count("[Audio]"), 1);
    EXPECT_EQ(count("LoadingUi"), 0);
    // Loading the scene again builds a second "[Audio]" beside the kept one. The duplicate has to
    // go and the first object has to stay, hence the pointer comparison as well as the count.
    SceneManager::LoadScene("Loading");
    Step();
    EXPECT_EQ(count("[Audio]"), 1);
    EXPECT_EQ(UiDriver::Find("[Audio]"), kept);
    SceneManager::LoadScene("Game");
    EXPECT_EQ(count("[Audio]"), 1);
}

}  // namespace
