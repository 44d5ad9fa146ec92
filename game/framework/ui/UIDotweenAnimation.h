#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"
#include "engine/ui/RectTransform.h"

namespace com::zelk::ui::runtime {

// One tween of one UI rectangle, described by data: scale, move or rotate from a start value to an
// end value, with delay, duration, loops and easing. The rectangle is given at run time.
class UIDotweenAnimation {
public:
    enum class AnimationType : int32_t { None = 0, Scale = 1, Move = 2, Rotate = 3 };

    AnimationType animationType = AnimationType::Move;
    engine::Ease Ease = engine::Ease::InQuad;
    float Delay = 0;
    float Duration = 0;
    // Passes; -1 repeats without end.
    int Loop = 1;
    engine::LoopType LoopType = engine::LoopType::Restart;
    engine::Vector2 From{};
    engine::Vector2 To{};
    // Rotate only: To is added to the angles the tween starts from.
    bool IsRelative = false;

    bool IsLoopLifetime() const { return Loop == -1; }

    // Takes the rectangle; with isReset it jumps to the start value at once.
    void Initialize(engine::RectTransform* rectTarget, bool isReset);
    // Starts the tween on the rectangle given last (after its delay); none without a live rectangle or
    // with type None.
    engine::Tween Play() const;

    engine::RectTransform* RectTarget() const { return _rectTarget.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectTarget;
};

}  // namespace com::zelk::ui::runtime
