#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/ElementUiAnimation.h"
#include "game/framework/ui/UIAnimationSo.h"

namespace com::zelk::ui::runtime {

// Base of every screen but the loading screen: a panel shows and hides with an animated transition
// (a fade of its canvas group, the content animations, the animations of its elements) and announces
// each on the event bus (ShowPanel, HidePanel, DestroyPanel, with the panel as payload). A hidden
// panel keeps its object active: its group has alpha 0, is not interactable and lets rays through.
//
// Show and Hide return at once and finish over the next frames. Each one supersedes the transition
// that was running: the older one stops for good, touching neither flags, alpha, hooks nor its
// completion callback, so the call made last decides how the panel ends up.
//
// A screen that overrides Hide() (or adds a Show with arguments) must bring the base's other
// overloads back into view with `using PanelBase::Hide;` (`using PanelBase::Show;`): C++ hides
// overloads by name, and Hide(onComplete) must stay callable on every screen.
class PanelBase : public engine::Component {
public:
    PanelBase() = default;
    ~PanelBase() override;

    bool WantsFrameCallbacks() const override { return false; }
    void OnDestroy() override;

    bool IsShowing() const { return _isShowing; }

    virtual void Show();
    virtual void OnWillEnter();
    virtual void OnDidEnter();
    virtual void OnWillExit();
    virtual void OnDidExit();
    virtual void Hide();
    virtual void Hide(std::function<void()> onComplete);
    // Hidden at once, no event: alpha 0, not interactable, no ray blocking. Also stops the running
    // transition and clears IsShowing, so a show under way cannot bring the panel back.
    virtual void HideImmediate();

    // Editor-set fields.
    bool IsShowQueue = false;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::RectTransform> RectContent;
    bool UseAnimation = true;
    bool UseAnimationHide = true;
    std::vector<std::shared_ptr<UIAnimationSo>> Animations;
    std::vector<engine::Ref<ElementUiAnimation>> ElementUiAnimations;

    // The transition's sequence now (tests and screens that wait on it).
    engine::Sequence CurrentSequence() const { return _sequence; }

private:
    engine::Routine ShowRoutine(unsigned generation);
    engine::Routine HideRoutine(unsigned generation, std::function<void()> onComplete);
    void StopSequence();
    bool Current(unsigned generation) const { return generation == _generation; }
    std::vector<ElementUiAnimation*> LiveElements() const;

    bool _isShowing = false;
    engine::Sequence _sequence;
    unsigned _generation = 0;
};

}  // namespace com::zelk::ui::runtime
