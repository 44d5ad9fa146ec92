/*
 * Moves the camera by state. SetStateFollow starts the tweens for a pose or a turn, while
 * LateUpdate writes the position each frame, but only in the Running state. The two don't fight
 * over the position, because a state change first kills the old tweens and Running starts only a
 * rotation.
 */
#include "game/battle/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/SmoothDamp.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/ArenaManager.h"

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
            // Without an arena pose the state still changes, but the camera stays where it is.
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
    // With a follow distance of 10 and the runner at z -50, a camera at -35 is 15 behind and takes
    // the catch-up, which aims at the runner itself. At -42 it is 8 behind and eases toward -40.
    if (position.z - runner.z > offsetPositionRunning.z)
        position.z = engine::SmoothDamp::Step(position.z, runner.z, _zVelocity, smoothSpeedF, dt);
    else
        position.z = engine::Mathf::Lerp(position.z, runner.z + offsetPositionRunning.z, smoothSpeed * dt);
    camera->SetPosition(position);
}
