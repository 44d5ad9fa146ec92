#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/ui/UIDotweenAnimation.h"

namespace com::zelk::ui::runtime {

// A content animation asset: a show, a loop and a hide description played on a rectangle the caller
// passes (a panel's content). One asset may serve several panels: it keeps one running tween per
// rectangle, so a show on one panel never stops the tween of another panel's content.
class UIAnimationSo : public engine::Asset {
public:
    UIAnimationSo() = default;
    UIAnimationSo(std::optional<UIDotweenAnimation> show, std::optional<UIDotweenAnimation> loop,
                  std::optional<UIDotweenAnimation> hide)
        : _animationShow(std::move(show)), _animationLoop(std::move(loop)), _animationHide(std::move(hide)) {}

    // Jumps the target to the show's start value, stops the target's running tween where it stands
    // and starts the show; when the show completes, the loop follows. None (and nothing stopped)
    // without a live target or a show record.
    engine::Tween Show(engine::RectTransform* target);
    // Stops the target's running tween and starts the hide from the hide's start value.
    engine::Tween Hide(engine::RectTransform* target);

    const std::optional<UIDotweenAnimation>& AnimationShow() const { return _animationShow; }
    const std::optional<UIDotweenAnimation>& AnimationLoop() const { return _animationLoop; }
    const std::optional<UIDotweenAnimation>& AnimationHide() const { return _animationHide; }
    // The tween this asset runs on the target now, or none.
    engine::Tween TweenOf(engine::RectTransform* target) const;

private:
    void StopTweenOf(engine::RectTransform* target);
    void SetTweenOf(engine::RectTransform* target, engine::Tween tween);

    std::optional<UIDotweenAnimation> _animationShow;
    std::optional<UIDotweenAnimation> _animationLoop;
    std::optional<UIDotweenAnimation> _animationHide;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Tween>> _tweens;
};

}  // namespace com::zelk::ui::runtime
