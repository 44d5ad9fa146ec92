#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// Turns a transform's world or local rotation by Euler angles (degrees), angle by angle.
class RotationTweenCore : public TweenCore {
public:
    RotationTweenCore(Transform* transform, Vector3 endEuler, float duration, RotateMode mode, bool local);

protected:
    bool Startup() override;
    void Apply(double loopTime, int loopIndex) override;
    double Distance() const override { return change_.Magnitude(); }

private:
    Ref<Transform> transform_;
    Vector3 end_;
    Vector3 start_{};
    Vector3 change_{};
    RotateMode mode_;
    bool local_;
};

}  // namespace engine
