/*
 * Takes a pooled member through showing, hopping, being pulled and hiding, with one tween handle
 * each for scale, hop and pull. A new scale animation replaces the running one, so a member shown
 * again in mid-shrink is not fought over by two tweens. Showing and hiding both end a hop first,
 * and hiding also ends a pull, so the member goes back to its parent. Movement is separate: it
 * steers the rigidbody by velocity and then holds the member inside the lane.
 */
#include "game/runner/entity/PopulatedEntity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/GameManager.h"
#include "game/runner/managers/PopulationManagerBase.h"
#include "game/runner/tween/TweeningHelper.h"

namespace Runner::Entity {

using engine::Vector3;
using Runner::Tween::TweeningHelper;

namespace {

// Without a game manager the level counts as not playing, and Disappear then releases no particle.
bool LevelIsPlaying() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->CurrentState == LevelState::Playing;
}

}  // namespace

void PopulatedEntity::SetPopulationManagerBase(Managers::PopulationManagerBase* manager) {
    _populationManagerBase = manager;
}

void PopulatedEntity::Initialize(Managers::PopulationManagerBase* manager) {
    _populationManagerBase = manager;
    GetGameObject()->SetActive(false);
}

void PopulatedEntity::Appear() {
    EndJump();
    if (_disappearParticleEnabled && _disappearParticle)
        _disappearParticle->GetGameObject()->SetActive(false);
    // The old tween must go before the new one starts, or both would write the scale.
    _scaleTween.Kill();
    _scaleTween = TweeningHelper::ShowSmoothly(GetTransform(), _visibilityChangeDuration);
    if (_collider) _collider->SetEnabled(true);
    if (_appearParticleEnabled && _appearParticle) _appearParticle->Play();
}

void PopulatedEntity::AppearImmediate() {
    EndJump();
    _scaleTween.Kill();
    // A shrink killed halfway leaves a partial scale, so full size is written by hand.
    GetTransform()->SetLocalScale(Vector3::One());
    GetGameObject()->SetActive(true);
    if (_collider) _collider->SetEnabled(true);
}

void PopulatedEntity::Disappear() {
    // A hop landing during the shrink would turn a dying member's collider back on.
    EndJump();
    EndPull();
    _scaleTween.Kill();
    _scaleTween = TweeningHelper::HideSmoothly(GetTransform(), _visibilityChangeDuration);
    if (_collider) _collider->SetEnabled(false);
    if (_disappearParticleEnabled && _disappearParticle && LevelIsPlaying()) {
        _disappearParticle->GetGameObject()->SetActive(true);
        // Left behind where the member vanished.
        _disappearParticle->GetTransform()->SetParent(nullptr, true);
    }
    // Never cancelled, also when the member is shown again meanwhile: the particle always comes home.
    engine::DelayedCall::After(
        *this, _visibilityChangeDuration, [this] { ResetDisappearParticle(); }, engine::TimeBase::Real);
}

void PopulatedEntity::ResetDisappearParticle() {
    if (!_disappearParticle) return;
    engine::Transform* particle = _disappearParticle->GetTransform();
    particle->GetGameObject()->SetActive(false);
    particle->SetParent(GetTransform(), false);
    // Detaching with the world position kept has changed the local one, so the resting place is
    // set again after the return to the member.
    particle->SetLocalPosition(kDisappearParticleLocal);
}

void PopulatedEntity::TakeHit() {
    if (auto* manager = _populationManagerBase.Get()) manager->Depopulate(this);
}

void PopulatedEntity::Jump(float jumpPower, float duration) {
    // Landing the old hop must come before the start point is read: taken in mid-air at height
    // 0.6, that height would become the new ground. It also comes before the collider is switched
    // off, because a landing hop switches it on.
    if (_jumpTween.IsActive()) _jumpTween.Complete();
    if (_collider) _collider->SetEnabled(false);
    _jumpStart = GetTransform()->GetLocalPosition();
    _jumpTween = engine::DOLocalJump(GetTransform(), _jumpStart, jumpPower, 1, duration)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         if (_collider) _collider->SetEnabled(true);
                     });
}

// A killed hop stops wherever it is, so the start point is written back here. The collider is the
// caller's to set: the two ways of showing turn it on, hiding turns it off.
void PopulatedEntity::EndJump() {
    if (!_jumpTween.IsActive()) return;
    _jumpTween.Kill();
    GetTransform()->SetLocalPosition(_jumpStart);
}

void PopulatedEntity::BeginPull(engine::Tween pull) {
    // Ending an earlier pull first puts the member back under its parent; otherwise the parent
    // stored below would be the null left by that pull's detaching.
    EndPull();
    IsSuiciding = true;
    _pulled = true;
    _pullParent = GetTransform()->GetParent();
    GetTransform()->SetParent(nullptr, true);
    _pullTween = std::move(pull);
}

void PopulatedEntity::EndPull() {
    // The flag is tested, not the tween, because a pull that has arrived may have no active tween
    // left but its member still has to be put back.
    if (!_pulled) return;
    _pulled = false;
    _pullTween.Kill();
    IsSuiciding = false;
    GetTransform()->SetParent(_pullParent.Get(), true);
    _pullParent.Reset();
}

void PopulatedEntity::Move(engine::Transform* target, float moveSpeed, bool shouldRotate) {
    if (!target) return;
    Move(target->GetPosition(), moveSpeed, shouldRotate);
}

void PopulatedEntity::Move(Vector3 target, float moveSpeed, bool shouldRotate) {
    Move(target, moveSpeed, shouldRotate, nullptr);
}

void PopulatedEntity::Move(Vector3 target, float moveSpeed, bool shouldRotate, const ParentFrame* parent) {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    // A kinematic body does not move by its velocity, so this has to precede SetVelocity.
    body->SetIsKinematic(false);
    engine::Transform* transform = GetTransform();
    // Neither the velocity nor turning the visuals moves this object, so its position is read once.
    const Vector3 p = parent ? parent->ToWorld(transform->GetLocalPosition()) : transform->GetPosition();
    // The body may sit on another object than this component; only when they share a transform can
    // the position already read be used again.
    const Vector3 bodyPosition = body->GetTransform() == transform ? p : body->GetPosition();
    const Vector3 delta = target - bodyPosition;
    // The limit is a squared distance, so members stop within 0.2 of the target. Farther out they
    // go at full speed: an offset of (3, 0, 4) at speed 2 gives (1.2, 0, 1.6).
    const Vector3 velocity =
        delta.SqrMagnitude() < kOrganizeStopDistanceSqr ? Vector3::Zero() : delta.Normalized() * moveSpeed;
    body->SetVelocity(velocity);
    // A halted or very slow member keeps its facing, since a near-zero velocity gives no useful
    // direction to look in.
    if (shouldRotate && velocity.Magnitude() > kRotateMinSpeed)
        if (engine::Transform* visuals = _visuals.Get())
            visuals->LookAt(bodyPosition + velocity, Vector3::Up());
    // Clamps the sideways position and puts the member on height 0: (3.1, 0.4, 7) becomes (2.5, 0,
    // 7).
    const Vector3 inLane{std::clamp(p.x, -kLaneHalfWidth, kLaneHalfWidth), 0, p.z};
    if (parent)
        transform->SetLocalPosition(parent->ToLocal(inLane));
    else
        transform->SetPosition(inLane);
}

void PopulatedEntity::EnablePhysicsInteraction() {
    if (_rigidbody) _rigidbody->SetIsKinematic(false);
}

void PopulatedEntity::DisablePhysicsInteraction() {
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
}

// With no ancestor checked beforehand, the unturned test walks up to the root.
void PopulatedEntity::ResetVisualRotation() { ResetVisualRotation(nullptr, true); }

// The hop's callback captures this object, so its tween must not outlive it.
void PopulatedEntity::OnDestroy() {
    _scaleTween.Kill();
    _jumpTween.Kill();
    _pullTween.Kill();
}

}  // namespace Runner::Entity
