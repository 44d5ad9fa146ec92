/*
 * Each Move call turns steering into one frame's displacement, lets the constrainer reshape it,
 * hands it to the character controller and then corrects the resulting position. Smoothed
 * movement, its velocities, the fall speed and the last ground normal carry over between calls.
 * Initialize must come before Move, since turning is measured from the forward direction stored
 * there.
 */
#include "game/runner/locomotion/RunnerMover.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/SmoothDamp.h"
#include "engine/physics/Physics.h"

namespace Runner::Locomotion {

using engine::Vector3;

void RunnerMover::Initialize() {
    if (_movementConstrainer) _movementConstrainer->Initialize(GetGameObject());
    _initialForwardDirection = GetTransform()->Forward();
}

void RunnerMover::Move(engine::Vector2 moveDirection) {
    if (!IsEnabled()) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform* tf = GetTransform();
    const Vector3 right = tf->Right();
    const Vector3 forward = tf->Forward();

    _horizontalMovement =
        engine::SmoothDamp::Step(_horizontalMovement, right * (moveDirection.x * _horizontalMoveSpeed),
                                 _horizontalVelocity, _horizontalSmoothingTime, dt);
    // A cleared _canGoForward makes the target speed zero, so the runner eases to a halt instead
    // of stopping dead.
    _forwardMovement = engine::SmoothDamp::Step(
        _forwardMovement, forward * (_forwardMoveSpeed * static_cast<float>(_canGoForward)), _forwardVelocity,
        _forwardSmoothingTime, dt);
    if (_characterController && _characterController->IsGrounded())
        _gravitationalVelocity = _gravityPower * dt;
    else
        _gravitationalVelocity += _gravityPower * dt;

    // The constrainer gets a displacement for this frame, not a speed, along with the position
    // before the move.
    Vector3 motion = (_forwardMovement + _horizontalMovement + tf->Up() * _gravitationalVelocity) * dt;
    if (_shouldConstrainMovement && _movementConstrainer)
        motion = _movementConstrainer->GetConstrainedMotion(motion, tf->GetPosition());
    if (_characterController) _characterController->Move(motion);

    if (_shouldOrientUpDirectionToGround) {
        // A range of 0 casts no ray, and a miss keeps the previous normal, which starts as
        // straight up.
        const Vector3 direction = -tf->Up() * _orientUpDirectionRange;
        const float length = std::min(direction.Magnitude(), kMaxGroundRayLength);
        engine::RaycastHit hit;
        if (length > 0 && engine::Physics::Raycast(engine::Ray(tf->GetPosition(), direction), hit, length))
            _groundNormal = hit.normal;
    }

    if (_turnToMovingDirection && _gameObjectToTurn) {
        engine::Transform* turned = _gameObjectToTurn->GetTransform();
        // _maxRotatingLimit is a sideways weight, not an angle: at 15, steering of 0.1 adds 1.5
        // times right, about 56 degrees off a perpendicular forward.
        const Vector3 look = _initialForwardDirection + right * (moveDirection.x * _maxRotatingLimit);
        const engine::Quaternion target = engine::Quaternion::LookRotation(look, _groundNormal);
        turned->SetRotation(engine::Quaternion::Slerp(turned->GetRotation(), target, _rotationSpeed * dt));
    }

    // Never off the lane, never off the ground plane.
    Vector3 position = tf->GetPosition();
    // Must follow the controller's move, which would otherwise have the last word on x and y.
    position.x = engine::Mathf::Clamp(position.x, -kLaneHalfWidth, kLaneHalfWidth);
    position.y = 0;
    tf->SetPosition(position);
}

bool RunnerMover::TryStopMovement() {
    if (!_canControlForwardMovement) return false;
    _canGoForward = 0;
    return true;
}

void RunnerMover::OnDestroying() {
    if (_movementConstrainer) _movementConstrainer->OnDestroying();
}

}  // namespace Runner::Locomotion
