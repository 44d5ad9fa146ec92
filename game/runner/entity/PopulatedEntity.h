#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/runner/entity/ParentFrame.h"

namespace Runner::Managers {
class PopulationManagerBase;
}

namespace Runner::Entity {

// One pooled crowd member: shown and hidden with a scale animation, never created or destroyed during
// play, and driven by its crowd's regrouping.
class PopulatedEntity : public engine::Component {
public:
    static constexpr float kOrganizeStopDistanceSqr = 0.04f;
    static constexpr float kRotateMinSpeed = 0.2f;
    static constexpr float kLaneHalfWidth = 2.5f;
    // Where the disappear particle rests under the member.
    static constexpr engine::Vector3 kDisappearParticleLocal{0, 0.5f, 0};

    // Set in the template.
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Transform> _visuals;

private:
    // When (by the transforms' stamps) and which visuals were last found unturned; beside _visuals,
    // which KnownUnturned reads too.
    uint64_t _unturnedAtRotation = UINT64_MAX;
    uint64_t _unturnedAtHierarchy = UINT64_MAX;
    engine::HandleId _unturnedVisuals;

public:
    float _visibilityChangeDuration = 0.5f;
    bool _disappearParticleEnabled = false;
    engine::Ref<engine::ParticleSystem> _disappearParticle;
    bool _appearParticleEnabled = false;
    engine::Ref<engine::ParticleSystem> _appearParticle;

    // Being pulled away by an enemy.
    bool IsSuiciding = false;

    engine::Transform* Visuals() const { return _visuals.Get(); }
    Managers::PopulationManagerBase* PopulationManagerBase() const { return _populationManagerBase.Get(); }
    void SetPopulationManagerBase(Managers::PopulationManagerBase* manager);

    // Stores the owning crowd and switches the member off.
    void Initialize(Managers::PopulationManagerBase* manager);
    void Appear();
    void AppearImmediate();
    void Disappear();
    // Leaves the crowd through its own manager.
    void TakeHit();
    // One hop in place, untouchable while in the air; a hop still running lands first.
    void Jump(float jumpPower, float duration);
    bool IsJumping() const { return _jumpTween.IsActive(); }
    // An enemy's pull: the member leaves its parent and the pull's tween carries it. Ending the pull
    // (hidden, the enemy gone, or the pull arrived) stops the tween and puts the member back under the
    // parent it left, unflagged.
    void BeginPull(engine::Tween pull);
    void EndPull();
    bool IsPulled() const { return _pullTween.IsActive(); }

    // One physics step of regrouping toward the target.
    void Move(engine::Transform* target, float moveSpeed, bool shouldRotate);
    // The same toward a world point, for a crowd that reads its target once per step.
    void Move(engine::Vector3 target, float moveSpeed, bool shouldRotate);
    // The same with this member's parent read once for the whole crowd (another parent is read here).
    // Inline: the crowd calls it for every member each physics step.
    void Move(engine::Vector3 target, float moveSpeed, bool shouldRotate, const ParentFrame& parent) {
        Move(target, moveSpeed, shouldRotate, parent.Parent() == GetTransform()->GetParent() ? &parent : nullptr);
    }
    void EnablePhysicsInteraction();
    void DisablePhysicsInteraction();
    void ResetVisualRotation();
    // The same, told whether checkedAncestor and everything above it stand unturned, for a crowd that
    // checks its members' shared parent once.
    void ResetVisualRotation(const engine::Transform* checkedAncestor, bool checkedAncestorUnturned) {
        engine::Transform* visuals = _visuals.Get();
        if (!visuals) return;
        // Upright under unturned parents already: setting it would give the same rotation.
        if (!IsUnturned(visuals, checkedAncestor, checkedAncestorUnturned)) {
            visuals->SetRotation(engine::Quaternion::Identity());
            return;
        }
        _unturnedAtRotation = engine::Transform::RotationStamp();
        _unturnedAtHierarchy = engine::Transform::HierarchyStamp();
        _unturnedVisuals = _visuals.Id();
    }
    // Whether these visuals were found unturned under unturned parents with no rotation set and no
    // parent changed anywhere since: a reset would leave them as they are, so a crowd need not read them.
    bool KnownUnturned() const {
        return _unturnedAtRotation == engine::Transform::RotationStamp() &&
               _unturnedAtHierarchy == engine::Transform::HierarchyStamp() && _unturnedVisuals == _visuals.Id();
    }
    // Whether transform and every transform above it have no local rotation; the walk stops at
    // checkedAncestor (when met) with the answer given for it.
    static bool IsUnturned(const engine::Transform* transform,
                           const engine::Transform* checkedAncestor = nullptr,
                           bool checkedAncestorUnturned = true) {
        for (const engine::Transform* t = transform; t; t = t->GetParent()) {
            if (t == checkedAncestor) return checkedAncestorUnturned;
            const engine::Quaternion q = t->GetLocalRotation();
            if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1) return false;
        }
        return true;
    }

    bool WantsFrameCallbacks() const override { return false; }
    void OnDestroy() override;

private:
    // With the parent's frame when given (it is this member's parent), else through the transform.
    void Move(engine::Vector3 target, float moveSpeed, bool shouldRotate, const ParentFrame* parent);
    void ResetDisappearParticle();
    // Lands a hop still running where it started, leaving the collider as it is.
    void EndJump();

    engine::Ref<Managers::PopulationManagerBase> _populationManagerBase;
    engine::Tween _scaleTween;
    engine::Tween _jumpTween;
    engine::Vector3 _jumpStart;
    engine::Tween _pullTween;
    engine::Ref<engine::Transform> _pullParent;
    bool _pulled = false;
};

}  // namespace Runner::Entity
