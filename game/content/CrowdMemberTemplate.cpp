/*
 * Registers two templates, the full crowd member and its bare look, and builds the objects behind
 * them. Register loads the clips and the animator controller once and hands them to the member's
 * factory, which passes them to the long Build; the short Build loads them itself for a single
 * member. Both paths end in the same object tree, with BuildLook supplying the visuals. The root
 * carries the physics, the entity and the two animation receivers, while the figure and its
 * animation components sit on a child.
 */
#include "game/content/CrowdMemberTemplate.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/modifiables/AnimationModifiable.h"
#include "game/runner/modifiables/AnimatorModifiable.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Runner::Entity::PopulatedEntity;

namespace {

// Shared by the figure and the collider, so the visible body and the physical one keep the same
// size: 0.7 high and 0.3 across.
constexpr float kHeight = 0.7f;
constexpr float kRadius = 0.15f;

// Makes a one-shot effect: with no steady rate, its particles come from a single burst at time 0.
// Both the appear and the disappear effect are placed at the entity's disappear position.
engine::ParticleSystem* Particle(const char* name, Transform* parent, engine::Color color, int burst) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(PopulatedEntity::kDisappearParticleLocal);
    auto* particle = go->AddComponent<engine::ParticleSystem>();
    auto& settings = particle->GetSettings();
    settings.duration = 0.3f;
    settings.startLifetime = 0.4f;
    settings.startSpeed = 1.5f;
    settings.startSize = 0.12f;
    settings.startColor = color;
    settings.rateOverTime = 0;
    settings.bursts = {{0, burst}};
    settings.shapeRadius = 0.1f;
    return particle;
}

}  // namespace

// The factories run long after this call returns. They therefore capture the data by value and
// hold the clips and controller through shared pointers, never through a reference to a local.
void CrowdMemberTemplate::Register(const CrowdMemberData& data) {
    // Read once: every member of a pool of hundreds shares them.
    auto clips = std::make_shared<const std::vector<engine::AnimationClip>>(
        engine::AnimationClip::LoadList(kClipsFile));
    auto controller = engine::AnimatorController::LoadByName(kControllerName);
    engine::Resources::RegisterTemplate(kLookName, [](Transform* parent) { return BuildLook(parent); });
    engine::Resources::RegisterTemplate(kName, [data, clips, controller](Transform* parent) {
        return Build(parent, data, *clips, controller);
    });
}

// The figure's centre is raised by half its height, 0.35, so its feet are at the object's origin.
// The result has no physics, entity or animation.
GameObject* CrowdMemberTemplate::BuildLook(Transform* parent) {
    GameObject* visuals = GameObject::Create("Visuals", parent);
    auto* figure = visuals->AddComponent<engine::MeshRenderer>(engine::MeshShape::Figure);
    figure->SetSize({kRadius * 2, kHeight, kRadius * 2});
    figure->SetCenter({0, kHeight * 0.5f, 0});
    figure->SetColor(kColor);
    return visuals;
}

// Reads the clip file and looks up the controller on each call, so it suits single members; the
// pool goes through the overload that takes them ready loaded.
GameObject* CrowdMemberTemplate::Build(Transform* parent, const CrowdMemberData& data) {
    return Build(parent, data, engine::AnimationClip::LoadList(kClipsFile),
                 engine::AnimatorController::LoadByName(kControllerName));
}

// Builds the complete member. The parts are made first and wired into the entity at the end,
// because its fields point at the body, collider, visuals and particles.
GameObject* CrowdMemberTemplate::Build(Transform* parent, const CrowdMemberData& data,
                                       const std::vector<engine::AnimationClip>& clips,
                                       std::shared_ptr<const engine::AnimatorController> controller) {
    GameObject* root = GameObject::Create("PopulatedEntity", parent);
    Transform* tf = root->GetTransform();
    // Apart from the runner's layer, so the crowd never blocks the runner's controller.
    if (const int layer = engine::LayerMask::NameToLayer(kLayer); layer >= 0) root->SetLayer(layer);

    // Members glide on the ground plane and push each other apart while they regroup.
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Without gravity and kinematic, the body is not driven by forces; its movement has to come
    // from code.
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotation);
    // Raised by half its height like the figure, so the capsule also starts at the root's origin.
    auto* collider = root->AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(kRadius);
    collider->SetHeight(kHeight);
    collider->SetCenter({0, kHeight * 0.5f, 0});

    GameObject* visuals = BuildLook(tf);
    // The animation components go on the visuals, not on the root that holds the physics.
    auto* animation = visuals->AddComponent<engine::Animation>();
    animation->AddClips(clips);
    animation->SetDefaultClip("IdleLegacy");
    auto* animator = visuals->AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));

    // The disappear particle is always there: the member's delayed reset moves it even when it is off.
    engine::ParticleSystem* disappear = Particle("DisappearParticle", tf, {0.9f, 0.9f, 1, 1}, 12);
    // Its object is switched off, unlike the appear particle, which stays on but must be started
    // by a call.
    disappear->GetGameObject()->SetActive(false);
    engine::ParticleSystem* appear = Particle("AppearParticle", tf, {1, 0.9f, 0.4f, 1}, 8);
    // The object is left active, so this flag is what keeps the burst from going off as soon as
    // the member is made.
    appear->GetSettings().playOnAwake = false;

    auto* entity = root->AddComponent<PopulatedEntity>();
    entity->_rigidbody = body;
    entity->_collider = collider;
    entity->_visuals = visuals->GetTransform();
    entity->_visibilityChangeDuration = data._visibilityChangeDuration;
    entity->_disappearParticleEnabled = data._disappearParticleEnabled;
    entity->_disappearParticle = disappear;
    entity->_appearParticleEnabled = data._appearParticleEnabled;
    entity->_appearParticle = appear;
    // The receivers sit on the root next to the entity and point at the components on the visuals
    // child.
    root->AddComponent<Runner::Modifiables::AnimationModifiable>()->_defaultAnimation = animation;
    root->AddComponent<Runner::Modifiables::AnimatorModifiable>()->_defaultAnimator = animator;
    return root;
}
