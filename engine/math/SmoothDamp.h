#pragma once

#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// Critically damped ease-in/ease-out smoothing toward target with no speed limit (Game Programming
// Gems 4). velocity is the caller's rate state; a smoothing time under 0.0001 counts as 0.0001. A step
// that would pass the target lands on it and stops the rate.
struct SmoothDamp {
    static constexpr float kMinSmoothTime = 0.0001f;

    static float Step(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        float coefficient = 0;
        const float omega = Omega(smoothTime, deltaTime, coefficient);
        const float change = current - target;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * coefficient;
        const float output = target + (change + temp) * coefficient;
        if ((target - current) * (output - target) > 0) {
            velocity = 0;
            return target;
        }
        return output;
    }

    static Vector3 Step(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                        float deltaTime) {
        float coefficient = 0;
        const float omega = Omega(smoothTime, deltaTime, coefficient);
        const Vector3 change = current - target;
        const Vector3 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * coefficient;
        const Vector3 output = target + (change + temp) * coefficient;
        if (Vector3::Dot(target - current, output - target) > 0) {
            velocity = Vector3{};
            return target;
        }
        return output;
    }

private:
    // 2 / T, with the decay factor of this step in coefficient.
    static float Omega(float smoothTime, float deltaTime, float& coefficient) {
        const float omega = 2.0f / std::max(kMinSmoothTime, smoothTime);
        const float x = omega * deltaTime;
        coefficient = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        return omega;
    }
};

}  // namespace engine
