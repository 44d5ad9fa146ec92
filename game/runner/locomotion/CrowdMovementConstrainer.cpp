/*
 * Limits sideways motion by the width of a box around the shown crowd. Initialize subscribes to
 * the crowd's population changes, each change restarts a short delay, and the delayed call
 * measures the box. GetConstrainedMotion works from the last box measured, so it does not follow
 * members that spread out without a population change.
 */
#include "game/runner/locomotion/CrowdMovementConstrainer.h"

#include "engine/tween/DelayedCalls.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/managers/CrowdManager.h"

namespace Runner::Locomotion {

CrowdMovementConstrainer::~CrowdMovementConstrainer() {
    Unsubscribe();
}

void CrowdMovementConstrainer::Initialize(engine::GameObject* runner) {
    // The old subscription is removed through the old crowd, so this must happen before
    // _crowdManager is overwritten.
    Unsubscribe();
    _crowdManager = runner ? runner->GetComponent<Managers::CrowdManager>() : nullptr;
    if (!_crowdManager) return;
    _subscription = _crowdManager->PopulationChanged.Add(
        *_crowdManager, [this](int amount) { CrowdManager_PopulationChanged(amount); });
}

void CrowdMovementConstrainer::Unsubscribe() {
    // Zero stands for no subscription, which makes a repeated call harmless.
    if (_crowdManager && _subscription != 0) _crowdManager->PopulationChanged.Remove(_subscription);
    _subscription = 0;
}

void CrowdMovementConstrainer::OnDestroying() {
    _delayedCall.Kill();
}

void CrowdMovementConstrainer::CrowdManager_PopulationChanged(int amount) {
    // Each change drops the waiting measurement, so a burst ends in a single one.
    _delayedCall.Kill();
    // The crowd owns the call: the asset outlives the scene, the crowd does not.
    if (_crowdManager)
        _delayedCall =
            engine::DelayedCall::After(*_crowdManager, kRecalculateDelay, [this] { CalculateBoundaries(); });
}

void CrowdMovementConstrainer::CalculateBoundaries() {
    if (!_crowdManager) return;
    // The box starts as a point at the crowd's own position, so with no members shown its width is
    // zero.
    engine::Bounds bounds(_crowdManager->GetTransform()->GetPosition(), engine::Vector3{});
    for (const auto& member : _crowdManager->ShownPopulatedEntities())
        if (member) bounds.Encapsulate(member->GetTransform()->GetPosition());
    _movableBounds = bounds;
}

engine::Vector3 CrowdMovementConstrainer::GetConstrainedMotion(engine::Vector3 motionVector,
                                                               engine::Vector3 position) {
    const float halfWidth = _movableBounds.extents.x;
    // With a limit of 3 and a half width of 1, motion to the right is dropped beyond x = 2 and
    // motion to the left below x = -2. Motion back toward the middle passes, so a crowd that has
    // grown past the edge can still return.
    if (position.x > _xLimit - halfWidth) {
        if (motionVector.x > 0) motionVector.x = 0;
    } else if (position.x < halfWidth - _xLimit && motionVector.x < 0) {
        motionVector.x = 0;
    }
    return motionVector;
}

}  // namespace Runner::Locomotion
