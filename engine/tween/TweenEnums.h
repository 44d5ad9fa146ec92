#pragma once

namespace engine {

// Easing curves. `Unset` means "the library's default", which is OutQuad.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How the passes of a looping tween follow each other.
enum class LoopType {
    Restart,      // every pass starts again from the start value
    Yoyo,         // passes alternate forward and back
    Incremental,  // every pass starts where the previous one ended
};

// How a rotation tween turns from its start angles to its end angles.
enum class RotateMode {
    Fast,           // each Euler angle takes the shortest way (never more than 180 degrees)
    FastBeyond360,  // the full difference is turned, so 720 means two turns
};

}  // namespace engine
