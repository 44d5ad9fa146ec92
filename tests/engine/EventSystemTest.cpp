/*
 * Checks how pointer input finds its way to UI objects: which graphics are hit, whether a pointer
 * is over the UI, and when a button is clicked. Raycast tests ask the current EventSystem directly
 * for its hits at a point, topmost first. The others queue mouse or touch input and then step the
 * world, because input takes effect only in a frame. Most tests aim at the canvas centre, where
 * the builder puts objects with a zero offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

// Canvas centre on the default 1080 x 1920 screen.
constexpr Vector2 kCentre{540, 960};

class EventSystemTest : public testing_support::EngineTest {
protected:
    // Needs an active EventSystem, since the current one is used without a check.
    std::vector<std::string> HitNames(Vector2 p) {
        std::vector<std::string> names;
        for (auto& r : EventSystem::Current()->RaycastAll(p)) names.push_back(r.gameObject->GetName());
        return names;
    }
    // Runs one frame, in which all input queued since the last one is handled.
    void Step() { World::Current().Step(UiDriver::kFrame); }
};

TEST_F(EventSystemTest, HitsAreTopmostFirstBySiblingOrderChildrenAndCanvasSortOrder) {
    UiBuilder::MakeEventSystem();
    Canvas* low = UiBuilder::MakeCanvas("low", 0);
    Canvas* high = UiBuilder::MakeCanvas("high", 5);
    // All four images share one centre and differ in size, so moving the point sideways leaves
    // them one by one.
    Image* back = UiBuilder::MakeImage("back", low->GetTransform(), {0, 0}, {400, 400});
    UiBuilder::MakeImage("front", low->GetTransform(), {0, 0}, {200, 200});
    UiBuilder::MakeImage("child", back->GetTransform(), {0, 0}, {100, 100});
    UiBuilder::MakeImage("overlay", high->GetTransform(), {0, 0}, {50, 50});

    // The later sibling "front" draws over "back" and its child.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"overlay", "front", "child", "back"}));
    // 90 px is past the half widths of the overlay (25) and the child (50), but inside those of
    // front (100) and back (200).
    EXPECT_EQ(HitNames(kCentre + Vector2{90, 0}), (std::vector<std::string>{"front", "back"}));
    EXPECT_EQ(HitNames(kCentre + Vector2{150, 0}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(HitNames(kCentre + Vector2{300, 0}).empty());

    // The child moves up with its parent: a subtree is drawn as one block, with the parent behind
    // its children.
    back->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"overlay", "child", "back", "front"}));

    // Sort order outranks sibling order, so below the other canvas's 0 even the overlay comes
    // last.
    high->SetSortingOrder(-1);
    EXPECT_EQ(HitNames(kCentre).back(), "overlay");
}

TEST_F(EventSystemTest, CanvasGroupsAndTargetsDecideWhatIsHit) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeImage("below", canvas->GetTransform(), {0, 0}, {400, 400});
    Image* panel = UiBuilder::MakeImage("panel", canvas->GetTransform(), {0, 0}, {300, 300});
    Image* inner = UiBuilder::MakeImage("inner", panel->GetTransform(), {0, 0}, {100, 100});
    // Placed on the panel, the group governs the panel and the inner image but not "below", its
    // sibling.
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();

    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"inner", "panel", "below"}));

    group->SetAlpha(0);  // invisible but still blocking, as a panel fading in
    EXPECT_EQ(HitNames(kCentre).front(), "inner");
    group->SetInteractable(false);  // modal while it leaves: still hit
    EXPECT_EQ(HitNames(kCentre).front(), "inner");

    group->SetBlocksRaycasts(false);  // the whole subtree lets rays through
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"below"}));

    group->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_EQ(HitNames(kCentre).front(), "inner");

    // A graphic that is no target is skipped, and the ray goes on to whatever lies behind it.
    inner->SetRaycastTarget(false);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"panel", "below"}));
    inner->SetRaycastTarget(true);
    inner->GetGameObject()->SetActive(false);
    EXPECT_EQ(HitNames(kCentre).front(), "panel");
    // The inner image is still inactive at this point, so with the panel disabled only "below" is
    // left.
    panel->SetEnabled(false);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"below"}));
    canvas->SetEnabled(false);
    EXPECT_TRUE(HitNames(kCentre).empty());
}

// Records, in its Update, whether the pointer was over the UI when it went down.
class PressProbe : public Component {
public:
    void Update() override {
        // Adds one entry to each vector in a frame with a mouse press or with any touch present,
        // so the two grow together. Index -1 is the mouse and 0 the finger with that id.
        if (Input::GetMouseButtonDown(0) || Input::TouchCount() > 0) {
            EventSystem* es = EventSystem::Current();
            overMouse.push_back(es && es->IsPointerOverGameObject(-1));
            overFinger0.push_back(es && es->IsPointerOverGameObject(0));
        }
    }
    std::vector<bool> overMouse;
    std::vector<bool> overFinger0;
};

TEST_F(EventSystemTest, PointerOverUiIsKnownInTheFrameThePointerGoesDown) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeButton("button", canvas->GetTransform(), {0, 0}, {200, 100});
    auto* probe = GameObject::Create("probe")->AddComponent<PressProbe>();
    // A frame without input first, in which the probe records nothing.
    Step();

    Input::PointerDown(kCentre);  // no move before: the press alone places the mouse
    Step();
    Input::PointerUp(kCentre);
    // The release and the next press are queued together, so one frame has to handle both and
    // judge the press at its own position.
    Input::PointerDown({10, 10});  // outside
    Step();
    Input::PointerUp({10, 10});
    Step();
    ASSERT_EQ(probe->overMouse.size(), 2u);
    EXPECT_TRUE(probe->overMouse[0]);
    EXPECT_FALSE(probe->overMouse[1]);

    // Only the mouse entries are cleared. The finger vector keeps two from the mouse presses, so
    // the touch adds the third.
    probe->overMouse.clear();
    Input::TouchBegin(0, kCentre);
    Step();
    ASSERT_EQ(probe->overFinger0.size(), 3u);
    EXPECT_TRUE(probe->overFinger0.back());
    Input::TouchMove(0, {10, 10});
    Step();
    EXPECT_FALSE(probe->overFinger0.back());
    EXPECT_FALSE(probe->overMouse.back());  // the mouse stays where it was, off the button
}

// Without an EventSystem the press goes through a frame unrecorded. One created while the button
// is still held learns of the pointer in its first frame, with no new press.
TEST_F(EventSystemTest, NoEventSystemMeansNoPointerRecords) {
    Canvas* canvas = UiBuilder::MakeCanvas();
    UiBuilder::MakeButton("button", canvas->GetTransform(), {0, 0}, {200, 100});
    Input::PointerDown(kCentre);
    Step();
    EXPECT_EQ(EventSystem::Current(), nullptr);

    EventSystem* es = UiBuilder::MakeEventSystem();
    EXPECT_EQ(EventSystem::Current(), es);
    Step();
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // An inactive object no longer provides the current EventSystem.
    es->GetGameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

// Logs presses and releases under the object's name. The log has to be set before the first
// pointer event, as both handlers write to it directly.
class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override { log->push_back(GetName() + ".down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(GetName() + ".up"); }
    std::vector<std::string>* log = nullptr;
};

TEST_F(EventSystemTest, ButtonIsClickedByADownAndUpOnIt) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    Button* button = UiBuilder::MakeButton("play", canvas->GetTransform(), {0, 0}, {300, 120});
    // A label on the button takes the hit; the click goes up to the button.
    RectTransform* labelRect = RectTransform::Create("label", button->GetTransform());
    // Covers the whole button, so a hit at the centre lands on the label first.
    labelRect->Stretch();
    labelRect->GetGameObject()->AddComponent<Text>()->SetText("PLAY");
    std::vector<std::string> log;
    auto* press = button->GetGameObject()->AddComponent<PressLog>();
    press->log = &log;
    int clicks = 0;
    // The listener is tied to the button as its owner. The returned id is needed to remove it
    // later.
    auto id = button->OnClick().AddListener(*button, [&] {
        log.push_back("click");
        ++clicks;
    });
    Step();

    ASSERT_TRUE(UiDriver::Tap("play"));
    // The click is raised after the release, so handlers of the release run first.
    EXPECT_EQ(log, (std::vector<std::string>{"play.down", "play.up", "click"}));

    // Down on it, up elsewhere: the press ends but there is no click.
    log.clear();
    // The release goes to the object that was pressed, wherever the pointer is by then. The click
    // also needs the release to be on it.
    UiDriver::Drag(kCentre, {10, 10}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"play.down", "play.up"}));

    // Down elsewhere, up on it: nothing.
    log.clear();
    // A release on the button counts for nothing when the press began elsewhere.
    UiDriver::Drag({10, 10}, kCentre, 3);
    EXPECT_TRUE(log.empty());

    // Down and up in one frame, by a finger.
    Input::TouchBegin(4, kCentre);
    Input::TouchEnd(4, kCentre);
    Step();
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(true);
    // A group far above, on the canvas itself, switches the button off just as its own flag does.
    // Once it is interactable again the count moves to 3.
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(clicks, 2);
    group->SetInteractable(true);
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(clicks, 3);

    EXPECT_TRUE(button->OnClick().RemoveListener(id));
    // The id is spent after the first removal, so a second one reports failure.
    EXPECT_FALSE(button->OnClick().RemoveListener(id));
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(clicks, 3);
}

// The cover is a later sibling and fills the screen, so it is hit first. It has no click handler,
// yet the click does not fall through to the button.
TEST_F(EventSystemTest, ACoveringImageTakesTheClickAwayFromTheButtonBelow) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    Button* button = UiBuilder::MakeButton("below", canvas->GetTransform(), {0, 0}, {300, 120});
    Image* cover = UiBuilder::MakeImage("cover", canvas->GetTransform(), {0, 0}, {1080, 1920});
    int clicks = 0;
    button->OnClick().AddListener(*button, [&] { ++clicks; });
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(clicks, 0);
    // Letting rays through is enough to free the button; the cover stays active and in front.
    cover->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenersAddedOrRemovedDuringAClickTakeEffectNextTime) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    Button* button = UiBuilder::MakeButton("b", canvas->GetTransform(), {0, 0}, {300, 120});
    std::vector<int> calls;
    // Declared before the first listener, which captures it by reference, and filled in
    // afterwards. It holds the real id by the time a click runs.
    UiEvent<>::ListenerId second{};
    button->OnClick().AddListener(*button, [&] {
        calls.push_back(1);
        button->OnClick().RemoveListener(second);
        button->OnClick().AddListener(*button, [&] { calls.push_back(3); });
    });
    second = button->OnClick().AddListener(*button, [&] { calls.push_back(2); });
    UiDriver::TapAt(kCentre);
    // The second listener still runs though the first has just removed it, and the one added
    // meanwhile does not: the click works on the listeners present when it began.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(EventSystemTest, ButtonDestroyedByItsOwnClickIsSafe) {
    UiBuilder::MakeEventSystem();
    Canvas* canvas = UiBuilder::MakeCanvas();
    Button* button = UiBuilder::MakeButton("b", canvas->GetTransform(), {0, 0}, {300, 120});
    // The button, and with it the event being raised, is destroyed before the listener returns.
    // Dispatch therefore must not touch either of them afterwards.
    button->OnClick().AddListener(*button, [button] { DestroyImmediate(button->GetGameObject()); });
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(UiDriver::Find("b"), nullptr);
    UiDriver::TapAt(kCentre);  // nothing there any more
}

}  // namespace
