#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Moves a transform to an end point in `numJumps` hops: the straight line from start to end, raised by
// a parabola of `jumpPower` height in each hop (the top at the middle of the hop).
class JumpTweenCore : public TweenCore {
public:
    JumpTweenCore(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                  bool local);

protected:
    bool Startup() override;
    void Apply(double loopTime, int loopIndex) override;
    double Distance() const override { return change_.Magnitude(); }

private:
    Ref<Transform> transform_;
    Vector3 end_;
    Vector3 start_{};
    Vector3 change_{};
    float power_;
    int jumps_;
    bool local_;
};

}  // namespace engine
