/*
 * Drives a panel's show and hide as routines that run over several frames. Show and Hide each take
 * a new number from _generation, publish their event and start a routine; after a wait the routine
 * compares its number with _generation and quits if another call has moved it on. The show fades
 * in along with the content animations, then turns input on and starts the elements. The hide
 * turns input off, waits for the elements in turn, then fades out.
 */
#include "game/framework/ui/PanelBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/observer/Observer.h"

namespace com::zelk::ui::runtime {

using namespace engine;
using com::zelk::pattern::observer::Observer;
using com::zelk::pattern::observer::ObserverEvent;

// Awaitables holding lambdas are named locals: GCC 12 destroys a co_await temporary with non-trivial
// captures twice.
namespace {
constexpr float kShowFade = 0.25f;
constexpr float kHideFade = 0.5f;

// A tween that still runs: not completed and not stopped.
bool Running(const Tween& t) { return t.IsActive() && !t.IsComplete(); }
bool Running(const Sequence& s) { return s.IsActive() && !s.IsComplete(); }
}  // namespace

PanelBase::~PanelBase() = default;

void PanelBase::OnDestroy() {
    ++_generation;
    StopSequence();
    Observer::Publish<PanelBase*>(ObserverEvent::DestroyPanel, this);
}

std::vector<ElementUiAnimation*> PanelBase::LiveElements() const {
    std::vector<ElementUiAnimation*> out;
    for (const auto& e : ElementUiAnimations)
        if (ElementUiAnimation* el = e.Get()) out.push_back(el);
    return out;
}

void PanelBase::StopSequence() {
    _sequence.Kill();
    _sequence = Sequence();
}

void PanelBase::Show() {
    // Taken before the event and the hook, since either may call Show or Hide again. If this call
    // gets 5 and a listener hides the panel, _generation becomes 6 and the check below returns
    // without starting a routine.
    const unsigned generation = ++_generation;
    Observer::Publish<PanelBase*>(ObserverEvent::ShowPanel, this);
    OnWillEnter();
    StopSequence();
    if (!Current(generation) || !IsAlive()) return;  // a listener or hook took over
    // Owned by the panel only, not its object: a hide or show goes on even on an inactive object.
    Routines::Start(*this, ShowRoutine(generation));
}

Routine PanelBase::ShowRoutine(unsigned generation) {
    co_await NextFrame{};
    if (!Current(generation)) co_return;
    engine::CanvasGroup* group = CanvasGroup.Get();
    // Without a canvas group no sequence is built, so the content animations do not play, but
    // OnDidEnter still starts the elements.
    if (!group) {
        OnDidEnter();
        co_return;
    }
    group->SetBlocksRaycasts(true);

    StopSequence();
    Sequence seq = Tweens::NewSequence(*this);
    seq.Join(DOFade(group, 1, kShowFade));
    if (UseAnimation && RectContent)
        for (const auto& asset : Animations)
            if (asset && asset->IsAlive())
                if (Tween t = asset->Show(RectContent.Get())) seq.Join(t);
    _sequence = seq;

    // The lambda has its own copy of seq, so it watches this show's sequence even when _sequence
    // is replaced. A killed sequence ends the wait too; the generation check that follows decides
    // whether the end state may still be written.
    WaitWhile fading{[this, generation, seq] { return Current(generation) && Running(seq); }};
    co_await fading;
    if (!Current(generation)) co_return;
    if (engine::CanvasGroup* g = CanvasGroup.Get()) {
        g->SetInteractable(true);
        g->SetAlpha(1);
        OnDidEnter();
    }
}

void PanelBase::OnWillEnter() {
    _isShowing = true;
    for (ElementUiAnimation* e : LiveElements()) e->Initialize();
}

void PanelBase::OnDidEnter() {
    for (ElementUiAnimation* e : LiveElements()) e->Show();
}

void PanelBase::OnWillExit() {}

void PanelBase::OnDidExit() { _isShowing = false; }

void PanelBase::Hide() { Hide(nullptr); }

void PanelBase::Hide(std::function<void()> onComplete) {
    const unsigned generation = ++_generation;
    OnWillExit();
    StopSequence();
    Observer::Publish<PanelBase*>(ObserverEvent::HidePanel, this);
    if (!Current(generation) || !IsAlive()) return;
    Routines::Start(*this, HideRoutine(generation, std::move(onComplete)));
}

Routine PanelBase::HideRoutine(unsigned generation, std::function<void()> onComplete) {
    co_await NextFrame{};
    if (!Current(generation)) co_return;
    engine::CanvasGroup* group = CanvasGroup.Get();
    if (!group) {
        OnDidExit();
        if (onComplete) onComplete();
        co_return;
    }
    // Still blocking rays: the screen stays modal while it leaves.
    group->SetInteractable(false);

    // Each element's hide is waited for before the next one starts, so hides of 0.2 and 0.3
    // seconds hold back the fade for about 0.5 seconds.
    for (ElementUiAnimation* e : LiveElements()) {
        Ref<ElementUiAnimation> element(e);
        if (!element) continue;
        Tween t = element->Hide();
        if (!t) continue;
        WaitWhile hiding{[this, generation, t] { return Current(generation) && Running(t); }};
        co_await hiding;
        if (!Current(generation)) co_return;
    }

    // Fetched again because the group may have been destroyed while the element hides were
    // awaited.
    group = CanvasGroup.Get();
    StopSequence();
    Sequence seq = Tweens::NewSequence(*this);
    if (group) seq.Join(DOFade(group, 0, kHideFade));
    if (UseAnimation && UseAnimationHide && RectContent)
        for (const auto& asset : Animations)
            if (asset && asset->IsAlive())
                if (Tween t = asset->Hide(RectContent.Get())) seq.Join(t);
    _sequence = seq;

    WaitWhile fading{[this, generation, seq] { return Current(generation) && Running(seq); }};
    co_await fading;
    if (!Current(generation)) co_return;
    if (engine::CanvasGroup* g = CanvasGroup.Get()) {
        g->SetBlocksRaycasts(false);
        g->SetAlpha(0);
    }
    OnDidExit();
    if (onComplete) onComplete();
}

void PanelBase::HideImmediate() {
    ++_generation;
    StopSequence();
    _isShowing = false;
    if (engine::CanvasGroup* g = CanvasGroup.Get()) {
        g->SetAlpha(0);
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
}

}  // namespace com::zelk::ui::runtime
