/*
 * Passes the wait on as a tween under the same owner and time base, narrowing the seconds to
 * float.
 */
#include "engine/tween/DelayedCalls.h"

#include "engine/tween/Tweens.h"

namespace engine {

DelayedCallHandle DelayedCall::After(const Object& owner, double seconds, std::function<void()> action,
                                     TimeBase base) {
    return Tweens::DelayedCall(owner, static_cast<float>(seconds), std::move(action), base);
}

}  // namespace engine
