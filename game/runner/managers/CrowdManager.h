#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/runner/managers/PopulationManagerBase.h"

namespace Runner::Managers {

// The runner's crowd: shows new members scattered around their parent, hides them, and regroups the
// shown members toward one point: at once after a gain, after a delay that restarts with every
// further loss.
class CrowdManager : public PopulationManagerBase {
public:
    static constexpr float kScatterHalfSize = 0.5f;

    // Set in the scene.
    float _organizeDurationInSeconds = 1.0f;
    float _entityMoveSpeed = 2.0f;
    engine::Ref<engine::Transform> CrowdOrganizingPoint;

    void Initialize() override;
    void Depopulate(Entity::PopulatedEntity* populatedEntity) override;
    void Populate() override;
    void Populate(engine::Vector3 positionSpawn) override;
    void Depopulate() override;
    void OnPopulationChanged() override;

    // Cancels pending and running regroups and starts a new one.
    void StartOrganizing();
    // (Re)arms the regroup after a loss.
    void StartDelayedOrganizing();
    void KillOrganizingCalls();
    void Move(engine::Transform* target);
    void MoveRotated(engine::Transform* target, float moveSpeed);
    void StopEntitiesMovement();
    void ResetEntityRotations();

    // Members are being driven toward the target.
    bool CanMovePopulatedEntities() const { return _canMovePopulatedEntities; }
    bool IsOrganizing() const { return _organizeCoroutine.IsRunning(); }
    bool IsDelayedOrganizingArmed() const { return _delayedCallTween.IsActive(); }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float _organizingDelayDuration = 1.5f;

    engine::Routine OrganizeRoutine();
    // Takes the member at the top of the hidden stack and puts it on the shown one.
    Entity::PopulatedEntity* TakeHidden();

    engine::Tween _delayedCallTween;
    engine::WaitForSeconds _organizeWait;
    engine::RoutineHandle _organizeCoroutine;
    engine::Ref<engine::Transform> _moveTarget;
    bool _canMovePopulatedEntities = false;
    bool _shouldRotate = false;
    float _currentEntityMoveSpeed = 0;
};

}  // namespace Runner::Managers
