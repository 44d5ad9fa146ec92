/*
 * Assembles a fighter as a tree of objects: physics on the root, and under it the figure, health
 * bar, badge, shoot point and hit point. Register makes the fighter and its projectile available
 * by name, and Build looks the projectile up again by that name, so both have to be registered
 * before a fighter is made. Build creates the parts first and adds CharacterUnit at the end, with
 * references to the parts it works with.
 */
#include "game/content/CharacterUnitTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/skeleton/AnimatorSkeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/HealthBar.h"
#include "game/battle/UnitAnimation.h"
#include "game/battle/UnitLook.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Transform;
using engine::Vector3;

namespace {

// Sets both the capsule's height and the height of the health bar, so a taller body moves the bar
// up with it.
constexpr float kBodyHeight = 1.3f;

GameObject* Child(const char* name, Transform* parent, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(localPosition);
    return go;
}

MeshRenderer* Shape(GameObject* go, MeshShape shape, Vector3 size, Color color, Vector3 center = {}) {
    auto* mesh = go->AddComponent<MeshRenderer>(shape);
    mesh->SetSize(size);
    mesh->SetCenter(center);
    mesh->SetColor(color);
    return mesh;
}

}  // namespace

void CharacterUnitTemplate::Register() {
    // The projectile goes in first because Build depends on it being found by name.
    engine::Resources::RegisterTemplate(kProjectileName,
                                        [](Transform* parent) { return BuildProjectile(parent); });
    engine::Resources::RegisterTemplate(kName, [](Transform* parent) { return Build(parent); });
}

// Serves twice: as the template for separate projectiles and as the one each fighter carries. It
// is returned active, and Build hides its own copy.
GameObject* CharacterUnitTemplate::BuildProjectile(Transform* parent) {
    GameObject* projectile = GameObject::Create("Projectile", parent);
    Shape(projectile, MeshShape::Sphere, {0.22f, 0.22f, 0.22f}, Color{1.0f, 0.93f, 0.45f, 1});
    return projectile;
}

GameObject* CharacterUnitTemplate::Build(Transform* parent) {
    GameObject* root = GameObject::Create("CharacterUnit", parent);
    root->SetLayer(engine::LayerMask::NameToLayer("Unit"));
    Transform* tf = root->GetTransform();

    // No gravity and no vertical drift: fighters glide over the board and push each other aside.
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotation);
    // A trigger on the board, so fighters dragged over each other do not push.
    auto* collider = root->AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(0.35f);
    collider->SetHeight(kBodyHeight);
    // Half the height, 0.65, lifts the capsule so that its lower end rests at the root's origin,
    // which is therefore the fighter's feet.
    collider->SetCenter({0, kBodyHeight * 0.5f, 0});
    collider->SetIsTrigger(true);

    GameObject* figure = Child("Body", tf, {});
    auto* animator = figure->AddComponent<engine::Animator>();
    auto* skeleton = figure->AddComponent<engine::skeleton::AnimatorSkeleton>();
    auto* animation = figure->AddComponent<UnitAnimation>();
    // The animation and the look share this one animator, so both follow the same state.
    animation->_animator = animator;
    animation->_skeletonMecanim = skeleton;
    auto* look = figure->AddComponent<UnitLook>();
    look->_figure = figure->AddComponent<engine::VectorSprite>();
    look->_animator = animator;

    // The bar and the badge are pictures at the feet whose parts stand over the head, so they meet the
    // figure's top at any camera pitch, and a fighter in front covers those of the one behind.
    GameObject* barObject = Child("HealthBar", tf, {});
    auto* bar = barObject->AddComponent<HealthBar>();
    auto* slider = barObject->AddComponent<engine::Slider>();
    // A new fighter starts with a full bar.
    slider->SetValue(1.0f);
    auto* fillImage = barObject->AddComponent<engine::Image>();
    bar->_sliderProgress = slider;
    bar->_imgFill = fillImage;
    bar->_sprFillGreen = "bar_fill_green";
    bar->_sprFillRed = "bar_fill_red";
    auto* barLook = barObject->AddComponent<engine::VectorSprite>();
    engine::SpritePart frame;
    frame.shape = engine::SpritePartShape::Box;
    frame.center = {0.06f, kBodyHeight};
    frame.size = {HealthBar::kWidth, HealthBar::kHeight};
    frame.roundness = 1;
    frame.color = Color{0.14f, 0.14f, 0.22f, 1};
    // The fill starts as a copy of the frame, so it keeps the same centre, shape and roundness.
    // Being 0.05 smaller each way, it leaves a dark rim of 0.025 on every side.
    engine::SpritePart fill = frame;
    fill.size = {HealthBar::kWidth - 0.05f, HealthBar::kHeight - 0.05f};
    fill.color = Color{0.36f, 0.85f, 0.33f, 1};
    // Without this the white outline would also run round the fill, inside the frame.
    fill.outlined = false;
    // The frame comes first so that the fill is laid over it.
    barLook->SetParts({frame, fill});
    barLook->SetOutlineWidth(0.025f);
    barLook->SetOutlineColor(Color::White());
    bar->_barLook = barLook;

    GameObject* badge = Child("Badge", tf, {});
    look->_badge = badge->AddComponent<engine::VectorSprite>();

    // Shots start and hits show at the same height, 0.8 of the 1.3 body.
    GameObject* shootPoint = Child("ShootPoint", tf, {0, 0.8f, 0});
    GameObject* projectile = BuildProjectile(shootPoint->GetTransform());
    projectile->SetActive(false);
    GameObject* hitPos = Child("HitPos", tf, {0, 0.8f, 0});

    // Added last, when all the parts it refers to exist. It gets both the hidden projectile that
    // belongs to this fighter and the template from which others can be made.
    auto* unit = root->AddComponent<CharacterUnit>();
    unit->Rb = body;
    unit->Collider = collider;
    unit->HealthBar = bar;
    unit->UnitAnimation = animation;
    unit->Look = look;
    unit->TfProjectile = projectile->GetTransform();
    unit->ProjectileTemplate = engine::Resources::FindTemplate(kProjectileName);
    unit->MeshBullet = projectile->GetComponent<MeshRenderer>();
    unit->TfHitPos = hitPos->GetTransform();
    return root;
}
