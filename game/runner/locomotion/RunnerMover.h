#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "game/runner/locomotion/MovementConstrainerBase.h"

namespace Runner::Locomotion {

// Moves the runner through its character controller: smoothed steering and forward speed, gravity,
// an optional turn toward the steering, and never off the lane or the ground plane.
class RunnerMover : public engine::Component {
public:
    static constexpr float kLaneHalfWidth = 2.5f;
    static constexpr float kMaxGroundRayLength = 2.0f;

    // Set in the scene.
    float _horizontalMoveSpeed = 3;
    float _forwardMoveSpeed = 3;
    bool _canControlForwardMovement = false;
    bool _shouldOrientUpDirectionToGround = false;
    float _orientUpDirectionRange = 2;
    float _gravityPower = -8;
    float _horizontalSmoothingTime = 0.13f;
    float _forwardSmoothingTime = 0.17f;
    engine::Ref<engine::CharacterController> _characterController;
    bool _turnToMovingDirection = false;
    engine::Ref<engine::GameObject> _gameObjectToTurn;
    float _maxRotatingLimit = 15;
    float _rotationSpeed = 9;
    bool _shouldConstrainMovement = false;
    std::shared_ptr<MovementConstrainerBase> _movementConstrainer;

    float ForwardMoveSpeed() const { return _forwardMoveSpeed; }
    void SetForwardMoveSpeed(float speed) { _forwardMoveSpeed = speed; }
    int CanGoForward() const { return _canGoForward; }
    engine::Vector3 HorizontalMovement() const { return _horizontalMovement; }

    void Initialize();
    // One frame of motion; only the x of the steering is used.
    void Move(engine::Vector2 moveDirection);
    void TryStartMovement() { _canGoForward = 1; }
    // Stops forward motion only when it follows the finger.
    bool TryStopMovement();
    void OnDestroying();

    bool WantsFrameCallbacks() const override { return false; }

private:
    int _canGoForward = 0;
    float _gravitationalVelocity = 0;
    engine::Vector3 _horizontalMovement;
    engine::Vector3 _forwardMovement;
    engine::Vector3 _horizontalVelocity;
    engine::Vector3 _forwardVelocity;
    engine::Vector3 _initialForwardDirection;
    engine::Vector3 _groundNormal{0, 1, 0};
};

}  // namespace Runner::Locomotion
