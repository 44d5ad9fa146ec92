#include "game/battle/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/ArenaManager.h"

namespace {

// Critically damped smoothing toward target with no speed limit (Game Programming Gems 4).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

void CameraFollow::StopTweens() {
    _moveTween.Kill();
    _rotateTween.Kill();
}

void CameraFollow::SetStateFollow(CameraFollowState state) {
    _currentState = state;
    // A new view replaces the moves of the last one.
    StopTweens();
    engine::Transform* camera = GetTransform();
    switch (state) {
        case CameraFollowState::Running:
            _rotateTween = engine::DORotate(camera, offsetRotationRunning, rotationSmoothSpeed);
            break;
        case CameraFollowState::Arena: {
            ArenaManager* arena = ArenaManager::Instance();
            if (!arena || !arena->TfCamera) break;
            _moveTween = engine::DOMove(camera, arena->TfCamera->GetPosition(), kPoseSeconds);
            _rotateTween = engine::DORotate(camera, arena->TfCamera->GetEulerAngles(), kPoseSeconds);
            break;
        }
        case CameraFollowState::Home:
            if (target)
                _moveTween = engine::DOMove(camera, target->GetPosition() + offsetPositionHome, kPoseSeconds);
            _rotateTween = engine::DORotate(camera, offsetRotationRunning, rotationSmoothSpeed);
            break;
    }
}

void CameraFollow::LateUpdate() {
    if (_currentState != CameraFollowState::Running || !target) return;
    engine::Transform* camera = GetTransform();
    const engine::Vector3 runner = target->GetPosition();
    engine::Vector3 position = camera->GetPosition();
    const float dt = engine::Time::DeltaTime();
    position.x = 0;
    position.y = runner.y + offsetPositionRunning.y;
    if (position.z - runner.z > offsetPositionRunning.z)
        position.z = SmoothDamp(position.z, runner.z, _zVelocity, smoothSpeedF, dt);
    else
        position.z = engine::Mathf::Lerp(position.z, runner.z + offsetPositionRunning.z, smoothSpeed * dt);
    camera->SetPosition(position);
}
