/*
 * Moves members between the hidden and shown stacks and drives the shown ones toward a target in
 * FixedUpdate. A batch gain reaches OnPopulationChanged and regroups at once; a loss sends only
 * the base notification and, if the crowd is not already moving, arms a delayed regroup. A regroup
 * is a coroutine that resets rotations, calls Move and stops the members after a wait. Move
 * cancels any regroup first, so an older wait cannot halt a newer movement.
 */
#include "game/runner/managers/CrowdManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/tween/DelayedCalls.h"
#include "game/runner/entity/PopulatedEntity.h"

namespace Runner::Managers {

using Entity::PopulatedEntity;

void CrowdManager::Initialize() {
    PopulationManagerBase::Initialize();
    _organizeWait = engine::WaitForSeconds{_organizeDurationInSeconds};
    _currentEntityMoveSpeed = _entityMoveSpeed;
}

// Empty references met on the way are dropped for good, so the pool can shrink. Null means no
// member is left to show.
PopulatedEntity* CrowdManager::TakeHidden() {
    while (!_hiddenPopulatedEntities.empty()) {
        PopulatedEntity* entity = _hiddenPopulatedEntities.back().Get();
        _hiddenPopulatedEntities.pop_back();
        if (entity) return entity;
    }
    return nullptr;
}

// Does not announce the new count: PopulateMultiple does that once for the whole batch. With the
// pool exhausted it does nothing.
void CrowdManager::Populate() {
    PopulatedEntity* entity = TakeHidden();
    if (!entity) return;
    const float x = engine::Random::Range(-kScatterHalfSize, kScatterHalfSize);
    const float z = engine::Random::Range(-kScatterHalfSize, kScatterHalfSize);
    entity->GetTransform()->SetLocalPosition({x, 0, z});
    entity->Appear();
    _shownPopulatedEntities.emplace_back(entity);
    PopulatedEntityEnabled.Invoke(entity);
}

// Takes a world position, while the overload above scatters in the parent's local space.
void CrowdManager::Populate(engine::Vector3 positionSpawn) {
    PopulatedEntity* entity = TakeHidden();
    if (!entity) return;
    entity->GetTransform()->SetPosition(positionSpawn);
    entity->AppearImmediate();
    _shownPopulatedEntities.emplace_back(entity);
    PopulatedEntityEnabled.Invoke(entity);
}

// A member that is not on the shown stack is ignored, so hiding one twice cannot put it on the
// hidden stack twice. Both stacks are updated before the notification, so listeners see the new
// count.
void CrowdManager::Depopulate(PopulatedEntity* populatedEntity) {
    auto it = std::find(_shownPopulatedEntities.begin(), _shownPopulatedEntities.end(), populatedEntity);
    if (!populatedEntity || it == _shownPopulatedEntities.end()) return;
    _shownPopulatedEntities.erase(it);
    _hiddenPopulatedEntities.emplace_back(populatedEntity);
    populatedEntity->Disappear();
    if (!_canMovePopulatedEntities) StartDelayedOrganizing();
    // A loss never regroups at once.
    NotifyPopulationChanged();
}

void CrowdManager::Depopulate() {
    if (_shownPopulatedEntities.empty()) return;
    PopulatedEntity* last = _shownPopulatedEntities.back().Get();
    // An empty reference is only dropped, without a notification.
    if (!last) {
        _shownPopulatedEntities.pop_back();
        return;
    }
    // Goes through the member's own manager, which need not be this one.
    if (PopulationManagerBase* owner = last->PopulationManagerBase()) owner->Depopulate(last);
}

void CrowdManager::OnPopulationChanged() {
    PopulationManagerBase::OnPopulationChanged();
    StartOrganizing();
}

void CrowdManager::StartOrganizing() {
    KillOrganizingCalls();
    // The routine's first steps run inside this call, before the handle below is stored: the kill in
    // Move meets the routine stopped above, never this one.
    _organizeCoroutine = StartCoroutine(OrganizeRoutine());
}

// The reset clears the rotate flag and the next line restores the normal speed, undoing an earlier
// MoveRotated before the members set off.
engine::Routine CrowdManager::OrganizeRoutine() {
    ResetEntityRotations();
    _currentEntityMoveSpeed = _entityMoveSpeed;
    Move(CrowdOrganizingPoint.Get());
    co_await _organizeWait;
    StopEntitiesMovement();
}

void CrowdManager::StartDelayedOrganizing() {
    // Losses at 0 s and 1 s give a single regroup at 2.5 s, because the second one replaces the
    // first call.
    _delayedCallTween.Kill();
    _delayedCallTween =
        engine::DelayedCall::After(*this, _organizingDelayDuration, [this] { StartOrganizing(); });
}

// Leaves _canMovePopulatedEntities alone: members already moving go on until StopEntitiesMovement.
void CrowdManager::KillOrganizingCalls() {
    _organizeCoroutine.Stop();
    _delayedCallTween.Kill();
}

void CrowdManager::Move(engine::Transform* target) {
    KillOrganizingCalls();
    _moveTarget = target;
    _canMovePopulatedEntities = true;
}

// The rotate flag and the speed outlast this call; a later plain Move keeps both until a regroup
// resets them.
void CrowdManager::MoveRotated(engine::Transform* target, float moveSpeed) {
    _shouldRotate = true;
    _currentEntityMoveSpeed = moveSpeed;
    Move(target);
}

void CrowdManager::StopEntitiesMovement() {
    _canMovePopulatedEntities = false;
    for (const auto& ref : _shownPopulatedEntities)
        if (PopulatedEntity* entity = ref.Get()) entity->DisablePhysicsInteraction();
}

void CrowdManager::ResetEntityRotations() {
    _shouldRotate = false;
    // Members share their parent: its chain is checked once.
    const engine::Transform* checkedParent = nullptr;
    // Together with the null checkedParent, this covers a first member without a parent: nothing
    // above it can be turned.
    bool parentUnturned = true;
    for (const auto& ref : _shownPopulatedEntities) {
        PopulatedEntity* entity = ref.Get();
        if (!entity || entity->KnownUnturned()) continue;
        const engine::Transform* parent = entity->GetTransform()->GetParent();
        if (parent != checkedParent) {
            checkedParent = parent;
            parentUnturned = PopulatedEntity::IsUnturned(parent);
        }
        entity->ResetVisualRotation(checkedParent, parentUnturned);
    }
}

void CrowdManager::FixedUpdate() {
    if (!_canMovePopulatedEntities) return;
    engine::Transform* target = _moveTarget.Get();
    if (!target) return;
    const engine::Vector3 targetPosition = target->GetPosition();
    // Members share their parent, which their moves leave where it is: read once, and again only for
    // a member under another one.
    std::optional<Entity::ParentFrame> frame;
    for (const auto& ref : _shownPopulatedEntities) {
        PopulatedEntity* entity = ref.Get();
        if (!entity) continue;
        const engine::Transform* parent = entity->GetTransform()->GetParent();
        // The optional tells "no frame read yet" from a frame read for a null parent, which a bare
        // pointer could not.
        if (!frame || frame->Parent() != parent) frame.emplace(parent);
        entity->Move(targetPosition, _currentEntityMoveSpeed, _shouldRotate, *frame);
    }
}

void CrowdManager::OnDestroy() {
    KillOrganizingCalls();
}

}  // namespace Runner::Managers
