/*
 * Drives screens through showing and hiding, frame by frame, and checks their hooks, fades, input
 * blocking, registry and popup queue. Panels and a bus listener write into one journal, so a test
 * can compare the order of hooks and published events. Calling Show or Hide does the first part at
 * once, and the rest needs world steps, which is why many checks sit between single steps. The
 * fixture builds a canvas, an event system and panels that start hidden; a manager is made only
 * where the registry or the queue is tested. The bus and the journal outlive a test, so both are
 * emptied in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/observer/Observer.h"
#include "game/framework/ui/ElementUiAnimation.h"
#include "game/framework/ui/PanelBase.h"
#include "game/framework/ui/UIAnimationSo.h"
#include "game/framework/ui/UIManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using namespace com::zelk::ui::runtime;
using com::zelk::pattern::observer::Listener;
using com::zelk::pattern::observer::Observer;
using com::zelk::pattern::observer::ObserverEvent;
using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

// The order of entries matters: panels write as Name.Hook and the bus listener as Event:Name.
std::vector<std::string> journal;

// A screen that records its hooks; it overrides the plain Hide as the game's screens do.
class TestPanel : public PanelBase {
public:
    using PanelBase::Hide;
    // Each hook writes its entry before calling the base, so whatever the base sets off comes
    // later in the journal.
    void OnWillEnter() override {
        journal.push_back(GetName() + ".OnWillEnter");
        PanelBase::OnWillEnter();
    }
    void OnDidEnter() override {
        journal.push_back(GetName() + ".OnDidEnter");
        PanelBase::OnDidEnter();
    }
    void OnWillExit() override {
        journal.push_back(GetName() + ".OnWillExit");
        PanelBase::OnWillExit();
    }
    void OnDidExit() override {
        journal.push_back(GetName() + ".OnDidExit");
        PanelBase::OnDidExit();
    }
    // Overriding one Hide would hide the overload with a callback from callers of this type; the
    // using line above keeps it in reach.
    void Hide() override {
        journal.push_back(GetName() + ".Hide");
        PanelBase::Hide();
    }
};
// The empty subclasses give the registry distinct types: a DerivedPanel is also an OtherPanel and
// a TestPanel, yet must be found only under its own type.
class OtherPanel : public TestPanel {};
class DerivedPanel : public OtherPanel {};

// Hears the bus.
class BusEar : public Component {
public:
    void OnShow(PanelBase* p) { journal.push_back("ShowPanel:" + p->GetName()); }
    void OnHide(PanelBase* p) { journal.push_back("HidePanel:" + p->GetName()); }
};

UIDotweenAnimation Record(UIDotweenAnimation::AnimationType type, Vector2 from, Vector2 to, float duration) {
    UIDotweenAnimation a;
    a.animationType = type;
    a.From = from;
    a.To = to;
    a.Duration = duration;
    // A linear ease keeps progress in step with time, so the lengths measured in frames follow
    // from the duration.
    a.Ease = Ease::Linear;
    return a;
}

class PanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The bus is emptied first, so the ear made below is the only listener and no panel event
        // is written twice.
        Observer::ClearAll();
        journal.clear();
        canvas = UiBuilder::MakeCanvas();
        UiBuilder::MakeEventSystem();
        auto* ear = GameObject::Create("ear")->AddComponent<BusEar>();
        Observer::Subscribe(*ear, ObserverEvent::ShowPanel, Listener::Of(ear, &BusEar::OnShow));
        Observer::Subscribe(*ear, ObserverEvent::HidePanel, Listener::Of(ear, &BusEar::OnHide));
    }
    void TearDown() override {
        Observer::ClearAll();
        EngineTest::TearDown();
    }

    // Builds a stretched panel with a fading group, a backdrop and a content box, then hides it at
    // once so that tests start from a hidden panel. T sets the exact type under which the registry
    // will know it.
    template <typename T = TestPanel>
    T* MakePanel(const std::string& name) {
        RectTransform* rt = RectTransform::Create(name, canvas->GetTransform());
        rt->Stretch();
        auto* group = rt->GetGameObject()->AddComponent<CanvasGroup>();
        rt->GetGameObject()->AddComponent<Image>();  // the backdrop that makes the panel modal
        auto* panel = rt->GetGameObject()->AddComponent<T>();
        panel->CanvasGroup = group;
        RectTransform* content = RectTransform::Create(name + "Content", rt);
        content->SetSizeDelta({600, 800});
        panel->RectContent = content;
        panel->HideImmediate();
        return panel;
    }
    UIManager* MakeManager(const std::vector<PanelBase*>& panels) {
        BuildScope scope;  // the panel list is set before the manager wakes, as a scene builder does
        auto* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager->SetPanels(panels);
        return manager;
    }
    // Showing scales the element from 0 to 1 in 0.1 s; hiding moves it 100 down in the given time.
    // Its place in the panel's list decides its turn when hiding.
    ElementUiAnimation* MakeElement(PanelBase* panel, const std::string& name, float hideDuration) {
        RectTransform* rt = RectTransform::Create(name, panel->RectContent.Get());
        auto* element = rt->GetGameObject()->AddComponent<ElementUiAnimation>();
        element->SetTarget(rt);
        element->SetAnimations(
            Record(UIDotweenAnimation::AnimationType::Scale, {0, 0}, {1, 1}, 0.1f), std::nullopt,
            Record(UIDotweenAnimation::AnimationType::Move, {0, 0}, {0, -100}, hideDuration));
        panel->ElementUiAnimations.push_back(element);
        return element;
    }
    static void Step() { World::Current().Step(UiDriver::kFrame); }
    // 0.5 s covers the 0.25 s fade and the extra frame in which its end is noticed.
    static void ShowFully(PanelBase* p) {
        p->Show();
        UiDriver::RunSeconds(0.5);
    }

    Canvas* canvas = nullptr;
};

bool Contains(const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

TEST_F(PanelTest, ShowPublishesAtOnceBlocksAFrameLaterAndEndsInteractableAfterTheFade) {
    TestPanel* panel = MakePanel("Home");
    CanvasGroup* g = panel->CanvasGroup.Get();
    panel->Show();
    // Both entries are there before any step. The event is published before the hook on showing;
    // on hiding it is the other way round.
    EXPECT_EQ(journal, (std::vector<std::string>{"ShowPanel:Home", "Home.OnWillEnter"}));
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(g->GetBlocksRaycasts());

    Step();
    // Taps are caught from the first frame of the fade, but the panel's own controls stay off
    // until it is fully shown.
    EXPECT_TRUE(g->GetBlocksRaycasts());
    EXPECT_FALSE(g->GetInteractable());

    // 0.25 s of fade, then the frame in which the end is noticed.
    int frames = 1;
    while (g->GetAlpha() < 1 && frames < 100) {
        Step();
        ++frames;
    }
    // 0.25 s at 60 frames a second is 15 frames, and the 1 is the step already taken above the
    // loop. The panel becomes interactable one step after alpha reaches 1, not in the same one.
    EXPECT_EQ(frames, 1 + 15);  // 15 frames of 1/60 s
    EXPECT_FALSE(g->GetInteractable());
    EXPECT_FALSE(Contains("Home.OnDidEnter"));
    Step();
    EXPECT_TRUE(g->GetInteractable());
    EXPECT_EQ(g->GetAlpha(), 1);
    EXPECT_TRUE(Contains("Home.OnDidEnter"));
}

TEST_F(PanelTest, HideStaysModalUntilItsFadeEnds) {
    TestPanel* panel = MakePanel("Lose");
    ShowFully(panel);
    journal.clear();
    CanvasGroup* g = panel->CanvasGroup.Get();
    bool done = false;
    panel->Hide([&] { done = true; });
    EXPECT_EQ(journal, (std::vector<std::string>{"Lose.OnWillExit", "HidePanel:Lose"}));

    Step();
    EXPECT_FALSE(g->GetInteractable());
    EXPECT_TRUE(g->GetBlocksRaycasts());
    // A tap lands on the leaving panel, not on what is under it.
    auto topmost = [] {
        // The first hit is the topmost one. The point lies on the stretched backdrop, so the panel
        // is found as long as its group blocks raycasts.
        auto hits = EventSystem::Current()->RaycastAll({540, 960});
        return hits.empty() ? std::string() : hits.front().gameObject->GetName();
    };
    EXPECT_EQ(topmost(), "Lose");

    int frames = 1;
    while (g->GetAlpha() > 0 && frames < 100) {
        Step();
        ++frames;
    }
    // 0.5 s at 60 frames a second is 30 frames, twice the length of the show, plus the step taken
    // before the loop.
    EXPECT_EQ(frames, 1 + 30);  // 0.5 s
    // Alpha is already 0, but the panel counts as showing and still catches taps until the next
    // step. That step releases the input, runs OnDidExit and calls the callback.
    EXPECT_TRUE(g->GetBlocksRaycasts());
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(done);
    Step();
    EXPECT_FALSE(g->GetBlocksRaycasts());
    EXPECT_EQ(topmost(), "");
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(done);
    EXPECT_EQ(journal.back(), "Lose.OnDidExit");
}

TEST_F(PanelTest, PlainHideOfAScreenRunsItsOverride) {
    TestPanel* panel = MakePanel("Settings");
    ShowFully(panel);
    journal.clear();
    panel->Hide();
    // The override must be the first thing to run, ahead of OnWillExit and the event, so a screen
    // can act before its hide begins.
    EXPECT_EQ(journal.front(), "Settings.Hide");
    // The overload with a callback stays callable on the screen's own type.
    bool called = false;
    panel->Hide([&] { called = true; });
    UiDriver::RunSeconds(1);
    EXPECT_TRUE(called);
}

TEST_F(PanelTest, ElementsHideOneAfterAnotherThenThePanelFades) {
    TestPanel* panel = MakePanel("Spin");
    std::vector<ElementUiAnimation*> elements = {
        MakeElement(panel, "e0", 0.1f), MakeElement(panel, "e1", 0.2f), MakeElement(panel, "e2", 0.1f)};
    ShowFully(panel);
    panel->Hide();

    // -1 means not seen yet, so a first frame is recorded once and not overwritten.
    std::vector<int> started(3, -1), ended(3, -1);
    int fadeStarted = -1;
    // The elements take 0.4 s together and the fade 0.5 s, so 120 frames, or 2 s, leave room to
    // spare.
    for (int frame = 1; frame <= 120; ++frame) {
        Step();
        for (int i = 0; i < 3; ++i) {
            const bool running =
                elements[i]->CurrentTween().IsActive() && !elements[i]->CurrentTween().IsComplete();
            if (running && started[i] < 0) started[i] = frame;
            // An element has ended in the first frame in which its tween no longer runs after
            // having been seen running.
            if (started[i] >= 0 && !running && ended[i] < 0) ended[i] = frame;
        }
        if (fadeStarted < 0 && panel->CanvasGroup->GetAlpha() < 1) fadeStarted = frame;
    }
    for (int i = 0; i < 3; ++i) ASSERT_GE(ended[i], 0) << i;
    EXPECT_EQ(started[0], 1);
    // The next element may start in the very frame in which the previous one ends, so equal frames
    // are allowed. The fade has to begin strictly later than the last end.
    EXPECT_GE(started[1], ended[0]);
    EXPECT_GE(started[2], ended[1]);
    EXPECT_GT(ended[1] - started[1], ended[0] - started[0]);  // e1 takes twice as long
    EXPECT_GT(fadeStarted, ended[2]);
    EXPECT_EQ(panel->CanvasGroup->GetAlpha(), 0);
    for (auto* e : elements) EXPECT_NEAR(e->Target()->GetAnchoredPosition().y, -100, 1e-3f);
}

TEST_F(PanelTest, ContentAnimationsPlayOnShowOnlyWhenHideAnimationIsOff) {
    auto asset = std::make_shared<UIAnimationSo>(
        Record(UIDotweenAnimation::AnimationType::Scale, {0.5f, 0.5f}, {1, 1}, 0.2f), std::nullopt,
        Record(UIDotweenAnimation::AnimationType::Scale, {1, 1}, {0.5f, 0.5f}, 0.2f));
    TestPanel* panel = MakePanel("Box");
    panel->Animations = {asset, nullptr};  // a missing asset is skipped
    RectTransform* content = panel->RectContent.Get();

    panel->Show();
    Step();
    // After one step the content stands at the start of its show animation, half size, not at the
    // full size it was built with.
    EXPECT_EQ(content->GetLocalScale(), Vector3(0.5f, 0.5f, 1));
    UiDriver::RunSeconds(0.5);
    EXPECT_EQ(content->GetLocalScale(), Vector3(1, 1, 1));

    // With the flag off the content keeps its full size, but the panel still fades and ends
    // hidden.
    panel->UseAnimationHide = false;
    panel->Hide();
    UiDriver::RunSeconds(1);
    EXPECT_EQ(content->GetLocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(panel->IsShowing());

    panel->UseAnimationHide = true;
    ShowFully(panel);
    panel->Hide();
    UiDriver::RunSeconds(1);
    // With the flag on again the hide animation runs and leaves the content at its end value of
    // one half.
    EXPECT_EQ(content->GetLocalScale(), Vector3(0.5f, 0.5f, 1));
}

TEST_F(PanelTest, ShowingAgainRunsTheWholeShowAgain) {
    TestPanel* panel = MakePanel("Card");
    ElementUiAnimation* e = MakeElement(panel, "icon", 0.1f);
    ShowFully(panel);
    EXPECT_EQ(e->Target()->GetLocalScale(), Vector3(1, 1, 1));  // the element's show ran
    journal.clear();

    // The panel is already fully visible, and the second Show still publishes, runs the hooks and
    // replays the element.
    panel->Show();
    EXPECT_EQ(journal, (std::vector<std::string>{"ShowPanel:Card", "Card.OnWillEnter"}));
    // The scale is put back before any step, so the element is not seen at full size before it
    // grows again.
    EXPECT_EQ(e->Target()->GetLocalScale(), Vector3(0, 0, 1));  // reset to its show start
    UiDriver::RunSeconds(0.5);
    EXPECT_TRUE(Contains("Card.OnDidEnter"));
    EXPECT_EQ(e->Target()->GetLocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(panel->CanvasGroup->GetAlpha(), 1);
}

TEST_F(PanelTest, HideImmediateDuringAShowLeavesThePanelHidden) {
    TestPanel* panel = MakePanel("Rate");
    panel->Show();
    // Five frames are a third of the 15-frame fade, so the show is surely still under way.
    UiDriver::RunFrames(5);  // fading in
    panel->HideImmediate();
    // Time runs on past the end of the old fade; a show that was not stopped would turn the panel
    // visible again.
    UiDriver::RunSeconds(1);
    CanvasGroup* g = panel->CanvasGroup.Get();
    EXPECT_EQ(g->GetAlpha(), 0);
    EXPECT_FALSE(g->GetInteractable());
    EXPECT_FALSE(g->GetBlocksRaycasts());
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(Contains("Rate.OnDidEnter"));
}

TEST_F(PanelTest, TheTransitionStartedLastDecidesHowThePanelEnds) {
    TestPanel* panel = MakePanel("Boss");
    CanvasGroup* g = panel->CanvasGroup.Get();

    // A hide under way, then a show: the hide never finishes.
    ShowFully(panel);
    journal.clear();
    bool hideDone = false;
    panel->Hide([&] { hideDone = true; });
    // Ten of the 30 frames of the hide, so its end is still to come when Show replaces it.
    UiDriver::RunFrames(10);
    panel->Show();
    UiDriver::RunSeconds(1.5);
    // The callback of a replaced hide is dropped, not called early or late, so a caller cannot
    // count on it once another transition may start.
    EXPECT_FALSE(hideDone);
    EXPECT_FALSE(Contains("Boss.OnDidExit"));
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(g->GetInteractable() && g->GetBlocksRaycasts());
    EXPECT_EQ(g->GetAlpha(), 1);

    // A show under way, then a hide in the same frame as the show's first step.
    journal.clear();
    panel->HideImmediate();
    // No step lies between the two calls, so the show has run just its immediate part when the
    // hide takes over.
    panel->Show();
    panel->Hide();
    UiDriver::RunSeconds(1.5);
    EXPECT_FALSE(Contains("Boss.OnDidEnter"));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(g->GetInteractable() || g->GetBlocksRaycasts());
    EXPECT_EQ(g->GetAlpha(), 0);
}

// With no group there is nothing to fade, so a single step is enough to finish a show or a hide,
// and the callback is still called.
TEST_F(PanelTest, PanelWithoutCanvasGroupRunsItsHooksOnly) {
    RectTransform* rt = RectTransform::Create("Bare", canvas->GetTransform());
    auto* panel = rt->GetGameObject()->AddComponent<TestPanel>();
    panel->Show();
    Step();
    EXPECT_TRUE(Contains("Bare.OnDidEnter"));
    bool done = false;
    panel->Hide([&] { done = true; });
    Step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(PanelTest, DeadElementsAreSkippedOnShowAndHide) {
    TestPanel* panel = MakePanel("Collection");
    ElementUiAnimation* keep = MakeElement(panel, "keep", 0.1f);
    ElementUiAnimation* gone = MakeElement(panel, "gone", 0.1f);
    // The list now holds a living element, a destroyed one and a null entry. Neither of the last
    // two may break the chain, or the hide would not reach its end.
    panel->ElementUiAnimations.push_back(nullptr);
    DestroyImmediate(gone->GetGameObject());
    ShowFully(panel);
    EXPECT_EQ(keep->Target()->GetLocalScale(), Vector3(1, 1, 1));
    panel->Hide();
    UiDriver::RunSeconds(1);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(PanelTest, RegistryFindsExactTypesAndForgetsDestroyedPanels) {
    EXPECT_EQ(UIManager::GetPanel<TestPanel>(), nullptr);  // whatever an earlier scene left is dead
    TestPanel* first = MakePanel("first");
    TestPanel* second = MakePanel("second");
    DerivedPanel* derived = MakePanel<DerivedPanel>("derived");
    MakeManager({first, second, derived});

    // Two panels share this type, and the first in the manager's list is returned.
    EXPECT_EQ(UIManager::GetPanel<TestPanel>(), first);
    EXPECT_EQ(UIManager::GetPanel<OtherPanel>(), nullptr);  // only a subclass of it is registered
    EXPECT_EQ(UIManager::GetPanel<DerivedPanel>(), derived);

    Destroy(first->GetGameObject());
    // Destroy takes effect at the frame's end, so a step must pass before the registry forgets the
    // panel. The second of the type then takes its place, and two of the three entries remain.
    Step();
    EXPECT_EQ(UIManager::GetPanel<TestPanel>(), second);
    EXPECT_EQ(UIManager::RegisteredPanels().size(), 2u);

    ShowFully(second);
    UIManager::HideAll();
    // No step has run since HideAll, so it hides at once and does not fade.
    EXPECT_EQ(second->CanvasGroup->GetAlpha(), 0);
    EXPECT_FALSE(second->IsShowing());
}

TEST_F(PanelTest, RegistryOfADestroyedManagerSkipsPanelsThatDieLater) {
    TestPanel* panel = MakePanel("orphan");
    UIManager* manager = MakeManager({panel});
    DestroyImmediate(manager->GetGameObject());  // its listenings end with it
    DestroyImmediate(panel->GetGameObject());    // so nobody removes the entry
    EXPECT_EQ(UIManager::GetPanel<TestPanel>(), nullptr);
    UIManager::HideAll();
    // The registry still has an entry for the dead panel; it must count as not found, so nothing
    // is queued.
    UIManager::PushPopup<TestPanel>();
    EXPECT_EQ(UIManager::QueuedPopupCount(), 0u);
}

TEST_F(PanelTest, PopupQueueShowsOneAfterAnother) {
    TestPanel* a = MakePanel("PopupA");
    OtherPanel* b = MakePanel<OtherPanel>("PopupB");
    a->IsShowQueue = b->IsShowQueue = true;
    MakeManager({a, b});

    // The queue was empty, so this popup is shown at once. It stays in the queue while it is on
    // screen, which is why the second push reports a count of 2.
    UIManager::PushPopup<TestPanel>();
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Push PopupA | Count: 1"));
    EXPECT_TRUE(a->IsShowing());
    UIManager::PushPopup<OtherPanel>();
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Push PopupB | Count: 2"));
    EXPECT_FALSE(b->IsShowing());
    UIManager::PushPopup<DerivedPanel>();  // none registered: nothing
    EXPECT_EQ(UIManager::QueuedPopupCount(), 2u);

    UiDriver::RunSeconds(0.5);
    a->Hide();
    EXPECT_TRUE(b->IsShowing());  // the queue moves on as the hide begins
    UiDriver::RunSeconds(1);
    EXPECT_FALSE(a->IsShowing());
    EXPECT_EQ(b->CanvasGroup->GetAlpha(), 1);
    b->Hide();
    // The last popup leaves the queue when its hide begins, with no step needed.
    EXPECT_EQ(UIManager::QueuedPopupCount(), 0u);
}

TEST_F(PanelTest, QueuedPopupDestroyedWhileWaitingIsPassedOver) {
    TestPanel* a = MakePanel("A");
    OtherPanel* b = MakePanel<OtherPanel>("B");
    DerivedPanel* c = MakePanel<DerivedPanel>("C");
    a->IsShowQueue = b->IsShowQueue = c->IsShowQueue = true;
    MakeManager({a, b, c});
    UIManager::PushPopup<TestPanel>();
    UIManager::PushPopup<OtherPanel>();
    UIManager::PushPopup<DerivedPanel>();
    // B dies without a hide, so nothing announces that it has left. When A begins to hide, the
    // queue has to skip the dead entry and show C instead of stopping there.
    DestroyImmediate(b->GetGameObject());
    a->Hide();
    EXPECT_TRUE(c->IsShowing());
}

}  // namespace
