#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to a sequence: a timeline of tweens, intervals and callbacks played as one tween. Build it
// right after creating it (before it first plays); a tween put in a sequence is driven by it and
// should not be started, paused or completed on its own (killing it still stops it where it stands).
// A sequence's default easing is Linear, over its whole timeline.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(HandleId id) { Bind(id); }

    // At the end of the timeline.
    Sequence Append(const Tween& tween);
    // At the start time of the last tween, interval or callback added.
    Sequence Join(const Tween& tween);
    // At `atTime` seconds from the start of the timeline.
    Sequence Insert(float atTime, const Tween& tween);
    Sequence AppendInterval(float seconds);
    // Moves everything already added later by `seconds`.
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence InsertCallback(float atTime, std::function<void()> callback);

    Sequence Append(const Sequence& sequence) { return Append(static_cast<Tween>(sequence)); }
    Sequence Join(const Sequence& sequence) { return Join(static_cast<Tween>(sequence)); }
    Sequence Insert(float atTime, const Sequence& sequence) {
        return Insert(atTime, static_cast<Tween>(sequence));
    }

    operator Tween() const { return Tween(id_); }
};

}  // namespace engine
