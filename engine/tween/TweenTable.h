#pragma once

#include "engine/core/SlotTable.h"

namespace engine {

class TweenCore;

// The world's table of tween slots, which `Tween` and `Sequence` handles resolve through. It outlives
// `World::Reset`, so a handle kept across a reset never names a new tween.
class TweenTable {
public:
    static SlotTable<TweenCore*>& Current();
    // The tween named by id while it exists, else null.
    static TweenCore* Resolve(HandleId id) {
        TweenCore* const* core = Current().Resolve(id);
        return core ? *core : nullptr;
    }
};

}  // namespace engine
