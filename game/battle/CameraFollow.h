#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/battle/CameraFollowState.h"
#include "game/framework/singleton/Singleton.h"

// The camera of a game scene: it follows the runner during the running stage and moves to fixed poses
// for the home screen and the arena. It sits on the scene's camera and goes with its scene.
//
// The runner runs toward -z and the camera follows from behind at +z, offsetPositionRunning.z units
// back: when the runner gets farther ahead than that, the camera catches up quickly; otherwise it
// eases toward the follow distance.
class CameraFollow : public com::zelk::pattern::singleton::Singleton<CameraFollow> {
public:
    static com::zelk::pattern::singleton::ResourceAttribute Resource() {
        return com::zelk::pattern::singleton::ResourceAttribute(false);
    }

    static constexpr float kPoseSeconds = 0.25f;

    // Set in the scene.
    engine::Ref<engine::Transform> target;
    // Home pose = runner position + this.
    engine::Vector3 offsetPositionHome;
    // y: height above the runner; z: follow distance; x unused.
    engine::Vector3 offsetPositionRunning;
    // Euler angles of the running and home views.
    engine::Vector3 offsetRotationRunning;
    // Rate of the normal follow.
    float smoothSpeed = 0.125f;
    // Smooth time of the catch-up.
    float smoothSpeedF = 0.125f;
    // Seconds of the turn to the running view.
    float rotationSmoothSpeed = 0.1f;

    void SetStateFollow(CameraFollowState state);
    CameraFollowState CurrentState() const { return _currentState; }

    void LateUpdate() override;

private:
    void StopTweens();

    CameraFollowState _currentState = CameraFollowState::Running;
    float _zVelocity = 0;
    engine::Tween _moveTween;
    engine::Tween _rotateTween;
};
