/*
 * Hands delayed calls to the tween system, which returns their handle, with the wait narrowed to
 * float.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/tween/Tweens.h"

namespace engine {

DelayedCallHandle DelayedCall::After(double seconds, std::function<void()> action, const Object* owner,
                                     TimeBase base) {
    return Tweens::DelayedCall(static_cast<float>(seconds), std::move(action), owner, base);
}

}  // namespace engine
