#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

// A move or scale of a transform (the whole vector or one axis of it) written straight to the
// transform: no getter or setter objects to build or call, and the tween pass steps it without a
// virtual call. Plays exactly as the same tween through Tweens::To would.
class TransformTweenCore final : public TweenCore {
public:
    enum class Property : uint8_t { Position, LocalPosition, LocalScale };
    // Every axis, or only `axis` (0, 1, 2) with the others read from the transform at each step.
    static constexpr int kAllAxes = -1;

    TransformTweenCore(Transform* transform, Property property, int axis, Vector3 endValue, float duration);

    // linksChecked: the caller just found the target alive and nothing ran since. Inline: the tween
    // pass's hot path.
    void ApplyValue(double loopTime, int loopIndex, bool linksChecked = false) {
        const double factor = LoopFactor(loopTime, loopIndex);
        if (!linksChecked && !StillLinked()) return;
        if (axis_ == kAllAxes)
            Write(TweenTraits<Vector3>::At(start_, change_, factor));
        else
            WriteAxis(factor);
    }

    // The fast step's transform fields; false for the cases it does not take (one axis).
    bool FillFastStep(TweenFastMove& move) const;

protected:
    bool Startup() override;
    void Apply(double loopTime, int loopIndex) override { ApplyValue(loopTime, loopIndex); }
    double Distance() const override;

private:
    Vector3 Read() const;
    void Write(Vector3 value) {
        switch (property_) {
            case Property::Position:
                transform_->SetPosition(value);
                break;
            case Property::LocalPosition:
                transform_->SetLocalPosition(value);
                break;
            case Property::LocalScale:
                transform_->SetLocalScale(value);
                break;
        }
    }
    // One axis at `factor`; the other two as the transform has them now.
    void WriteAxis(double factor);

    // What the step reads first, right after the base's step state.
    Vector3 start_;
    Vector3 change_;
    Transform* transform_;
    Property property_;
    int8_t axis_;
    Vector3 end_;
};

}  // namespace engine
