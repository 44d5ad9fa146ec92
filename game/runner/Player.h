#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/battle/LevelRunner.h"
#include "game/runner/interfaces/IInteractor.h"
#include "game/runner/interfaces/ITickable.h"

namespace Runner::GenericModifiers {
class AnimationModifier;
class AnimatorModifier;
}  // namespace Runner::GenericModifiers
namespace Runner::Locomotion {
class RunnerMover;
}
namespace Runner::Managers {
class PopulationManagerBase;
}
namespace Runner::SO {
class InputChannelSO;
}

namespace Runner {

// The runner that leads the crowd along a normal level's track; the level flow starts and stops it,
// resets its crowd and reads how many allies it brings to the board. Input reaches it through the
// input channel; it fails the level when its crowd loses the last member during the run.
//
// Add it last to the runner's object: when it is created it sets up the mover, the crowd's pool and
// whatever on the object sets itself up from the pool.
class Player : public LevelRunner, public Interfaces::IInteractor {
public:
    // Set in the scene.
    engine::Ref<Locomotion::RunnerMover> _runnerMover;
    engine::Ref<Managers::PopulationManagerBase> _populationManagerBase;
    std::shared_ptr<SO::InputChannelSO> _inputChannelSo;
    int _startingEntityCount = 0;
    bool _useAnimator = false;
    // Wins when both are set.
    bool _useAnimation = false;
    engine::Ref<GenericModifiers::AnimatorModifier> _animatorModifier;
    engine::Ref<GenericModifiers::AnimationModifier> _animationModifier;

    void TryStartMovent() override;
    void TryStopMovement() override;
    // The shown crowd members: the allies that reach the arena.
    int AmountUnit() const override;
    void ClearPopulate() override;
    void StateIdleAnim() override;
    int CanGoForward() const override;

    void OnJoystickUpdate(engine::Vector2 obj);
    void OnTouchDown();
    void OnTouchUp();
    void OnPopulationChanged(int val);
    void OnInteractionBegin() override;
    void OnInteractionEnded() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayLocomotion(float motion);

    std::vector<Interfaces::ITickable*> _tickables;
    int _joystickSubscription = 0;
    int _downSubscription = 0;
    int _upSubscription = 0;
};

}  // namespace Runner
