#pragma once

#include <string>

// The running stage's editor values as its data file gives them, checked by RunnerDataLoader.

// The crowd on the runner's object.
struct CrowdData {
    int maxPopulationCount = 20;
    bool _shouldSpawnEntitiesAsChild = true;
    float _organizeDurationInSeconds = 1.0f;
    float _entityMoveSpeed = 2.0f;
};

// One crowd member.
struct CrowdMemberData {
    float _visibilityChangeDuration = 0.5f;
    bool _disappearParticleEnabled = false;
    bool _appearParticleEnabled = false;
};

// The steering joystick.
struct JoystickData {
    float _pressedOpacity = 0.5f;
    float _maxRange = 0.2f;
    bool _horizontalAxisEnabled = true;
    bool _verticalAxisEnabled = true;
    bool _isCenterDynamic = false;
};

// The clip names and animator parameters that the animation relays pass to the members.
struct AnimationRelayData {
    std::string _idleAnimationName = "IdleLegacy";
    std::string _runAnimationName = "RunLegacy";
    std::string _jumpAnimationName = "JumpLegacy";
    std::string _moveParameterName = "IsMoving";
    std::string _jumpParameterName = "Jump";
};

struct RunnerData {
    CrowdData Crowd;
    CrowdMemberData Member;
    JoystickData Joystick;
    AnimationRelayData Relays;
};
