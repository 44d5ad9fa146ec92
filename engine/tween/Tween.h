#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to one tween (or to a sequence or delayed call seen as a tween).
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(HandleId id) { Bind(id); }
};

}  // namespace engine
