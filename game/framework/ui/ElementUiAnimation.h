#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/UIDotweenAnimation.h"

namespace com::zelk::ui::runtime {

// The show, loop and hide of one element of a panel (a child rectangle of its own). The panel
// initialises it when it begins to show, shows it once the show has finished, and waits for its hide
// before the panel fades out.
class ElementUiAnimation : public engine::Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    void SetTarget(engine::RectTransform* target) { _target = target; }
    engine::RectTransform* Target() const { return _target.Get(); }
    // A hide that loops without end would hold its panel's hide forever: such a record is refused
    // with an error in the log (the element then has no hide).
    void SetAnimations(std::optional<UIDotweenAnimation> show, std::optional<UIDotweenAnimation> loop,
                       std::optional<UIDotweenAnimation> hide);

    // Jumps to the show's start value; hands the target to the loop and hide records.
    void Initialize();
    // Stops the running tween where it stands and starts the show; the loop follows when it completes.
    engine::Tween Show();
    // Stops the running tween and starts the hide from where the element stands.
    engine::Tween Hide();
    engine::Tween CurrentTween() const { return _tween; }

private:
    engine::Ref<engine::RectTransform> _target;
    std::optional<UIDotweenAnimation> _animationShow;
    std::optional<UIDotweenAnimation> _animationLoop;
    std::optional<UIDotweenAnimation> _animationHide;
    engine::Tween _tween;
};

}  // namespace com::zelk::ui::runtime
