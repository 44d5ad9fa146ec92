/*
 * Turns loaded track data into the objects of a level. Build lays the ground, edges and marks,
 * then passes each item to BuildItem, which picks the function for its kind; these functions share
 * the small helpers for children, shapes and triggers. The track begins at the higher z and ends
 * at the arena line at the lower one. Gates with the same choice number are gathered under a
 * common parent. Item values are used as they come, with no range checks here.
 */
#include "game/content/TrackBuilder.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/content/TrackDataLoader.h"
#include "game/content/TrackStart.h"
#include "game/runner/collectables/AlliesEffect.h"
#include "game/runner/collectables/Collectable.h"
#include "game/runner/collectables/CollectableChoice.h"
#include "game/runner/collectables/CollectableNumberEffect.h"
#include "game/runner/collectables/LuckyBoxKey.h"
#include "game/runner/obstacles/EnemySuicideEffect.h"
#include "game/runner/obstacles/EntityObstacle.h"
#include "game/runner/obstacles/JumpTrigger.h"
#include "game/runner/obstacles/TriggerArena.h"
#include "game/runner/tween/TweenMover.h"
#include "game/runner/tween/TweenRotator.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Transform;
using engine::Vector3;
using Kind = TrackItem::Kind;

namespace {

// Taken from the loader, so the ground and the arena line are as wide as the lane the data is
// written for.
constexpr float kHalf = TrackDataLoader::kLaneHalfWidth;
// Sorting orders of the flat pieces: the ground lies under the marks, and both lie under Shape's
// default of 0.
constexpr int kOrderGround = -8;
constexpr int kOrderMarks = -7;
// A trigger deeper than a step's travel at any speed the run reaches.
constexpr float kTriggerDepth = 0.5f;

const Color kGround{0.55f, 0.58f, 0.64f, 1};
const Color kEdge{0.95f, 0.95f, 0.98f, 1};
const Color kIncrease{0.2f, 0.6f, 1.0f, 0.6f};
const Color kDecrease{1.0f, 0.25f, 0.25f, 0.6f};
const Color kEnemy{0.85f, 0.15f, 0.2f, 1};
const Color kHazard{0.9f, 0.35f, 0.1f, 1};
const Color kHole{0.08f, 0.08f, 0.12f, 1};
const Color kPad{1.0f, 0.85f, 0.2f, 1};
const Color kKey{1.0f, 0.8f, 0.1f, 1};

// Size and centre belong to the mesh and leave the object's transform alone. An object can so
// stand at ground level while its mesh is raised by half its height: a box 0.6 high gets a centre
// at 0.3.
MeshRenderer* Shape(GameObject* go, MeshShape shape, Vector3 size, Color color, Vector3 centre = {},
                    int order = 0) {
    auto* mesh = go->AddComponent<MeshRenderer>(shape);
    mesh->SetSize(size);
    mesh->SetCenter(centre);
    mesh->SetColor(color);
    mesh->SetSortingOrder(order);
    return mesh;
}

GameObject* Child(const char* name, Transform* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

// The centre is relative to the object, as in Shape. The sizes are chosen apart from the visible
// mesh, so a change to one does not carry over to the other.
void Trigger(GameObject* go, Vector3 size, Vector3 centre) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    box->SetIsTrigger(true);
}

// Makes a new material on each call, so gates do not share theirs.
std::shared_ptr<engine::Material> Panel(const char* name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

// The trigger and the components sit on the gate itself and everything visible under the child
// Visuals, which the collectable gets as a separate object. Returns the gate, not the visuals.
GameObject* Gate(Transform* parent, const TrackItem& item) {
    GameObject* gate = Child("Gate", parent, {item.X, 0, item.Z});
    Trigger(gate, {item.Width, 2, kTriggerDepth}, {0, 1, 0});
    GameObject* visuals = Child("Visuals", gate->GetTransform());
    // Starts in the increase colour whatever the item's value. The number effect gets this
    // renderer together with both materials below.
    auto* panel = Shape(visuals, MeshShape::Quad, {item.Width - 0.1f, TrackBuilder::kGateHeight, 1},
                        kIncrease, {0, TrackBuilder::kGateHeight / 2, 0});
    // The posts are 0.1 thick and set in by half of that, so their outer faces meet the gate's
    // ends. At a width of 2 they are centred at -0.95 and 0.95, where the panel, 1.9 wide, ends as
    // well.
    for (float side : {-1.0f, 1.0f})
        Shape(Child("Post", visuals->GetTransform(), {side * (item.Width / 2 - 0.05f), 0, 0}), MeshShape::Box,
              {0.1f, TrackBuilder::kGateHeight + 0.1f, 0.1f}, kEdge,
              {0, (TrackBuilder::kGateHeight + 0.1f) / 2, 0});
    // Stands 0.05 in front of the panel on the side of higher z, where the track starts, so the
    // two do not share a plane.
    GameObject* labelObject =
        Child("Label", visuals->GetTransform(), {0, TrackBuilder::kGateHeight * 0.55f, 0.05f});
    auto* label = labelObject->AddComponent<engine::TextMesh>();
    label->SetCharacterSize(TrackBuilder::kGateLabelSize);
    label->SetBold(true);
    label->SetColor(Color::White());
    label->SetOutlineColor(Color{0.05f, 0.1f, 0.25f, 1});
    label->SetSortingOrder(5);

    auto* collectable = gate->AddComponent<Runner::Collectable>();
    collectable->_visuals = visuals;
    auto* number = gate->AddComponent<CollectableNumberEffect>();
    number->_useMultiply = item.Multiply;
    number->_increaseAmount = item.Add;
    number->_multiplyRatio = item.Ratio;
    number->tmpValue = label;
    number->mesh = panel;
    number->increaseMat = Panel("GateIncrease", kIncrease);
    number->decreaseMat = Panel("GateDecrease", kDecrease);
    collectable->_collectableEffects.emplace_back(number);
    return gate;
}

// Uses the look of the crowd members, so a change to BuildLook shows on waiting allies as well.
GameObject* Ally(Transform* parent, const TrackItem& item) {
    GameObject* ally = Child("Ally", parent, {item.X, 0, item.Z});
    Trigger(ally, {0.6f, 1, 0.6f}, {0, 0.5f, 0});
    CrowdMemberTemplate::BuildLook(ally->GetTransform());
    ally->AddComponent<AlliesEffect>();
    return ally;
}

GameObject* Key(Transform* parent, const TrackItem& item) {
    GameObject* key = Child("Key", parent, {item.X, 0, item.Z});
    Trigger(key, {0.7f, 1, 0.7f}, {0, 0.5f, 0});
    // Both shapes are renderers on one object raised by 0.6, so the sphere is centred 0.7 above
    // the ground and the shaft at 0.45.
    GameObject* look = Child("Visuals", key->GetTransform(), {0, 0.6f, 0});
    Shape(look, MeshShape::Sphere, {0.3f, 0.3f, 0.3f}, kKey, {0, 0.1f, 0});
    Shape(look, MeshShape::Box, {0.08f, 0.35f, 0.08f}, kKey, {0, -0.15f, 0});
    key->AddComponent<VezedEvirarOzured::LuckyBoxKey>();
    return key;
}

// The returned object is the model. The trigger, 0.9 wide against a body of 0.4, is on the child
// Reach with the component.
GameObject* Enemy(Transform* parent, const TrackItem& item) {
    // The pull's end switches the model off, so the enemy component sits on a child of it.
    GameObject* model = Child("Enemy", parent, {item.X, 0, item.Z});
    Shape(model, MeshShape::Figure, {0.4f, 0.9f, 0.4f}, kEnemy, {0, 0.45f, 0});
    GameObject* reach = Child("Reach", model->GetTransform());
    Trigger(reach, {0.9f, 1, 0.9f}, {0, 0.5f, 0});
    reach->AddComponent<EnemySuicideEffect>()->speedRun = item.Speed;
    return model;
}

// Builds a flat hole or a standing box, depending on Abyss; the kill component, the movement and
// the spin are set up the same way for both.
GameObject* Obstacle(Transform* parent, const TrackItem& item) {
    GameObject* obstacle = Child(item.Abyss ? "Hole" : "Obstacle", parent, {item.X, 0, item.Z});
    if (item.Abyss) {
        // Lifted by 0.005 so that the plane does not coincide with the ground.
        Shape(obstacle, MeshShape::Plane, {item.Width, 1, 1.2f}, kHole, {0, 0.005f, 0}, kOrderMarks);
        Trigger(obstacle, {item.Width, 1, 1.2f}, {0, 0.5f, 0});
    } else {
        Shape(obstacle, MeshShape::Box, {item.Width, 0.6f, kTriggerDepth}, kHazard, {0, 0.3f, 0});
        Trigger(obstacle, {item.Width, 1, kTriggerDepth}, {0, 0.5f, 0});
    }
    auto* kill = obstacle->AddComponent<EntityObstacle>();
    kill->_obstacleType =
        item.Abyss ? EntityObstacle::ObstacleType::Abyss : EntityObstacle::ObstacleType::Kill;
    // Zero hits means no limit; the hit count then keeps the component's own default.
    kill->_hasLimitedLife = item.Hits > 0;
    if (item.Hits > 0) kill->_hitCountBeforeDestroyed = item.Hits;
    // Looked up while the track is being built, so the look template has to be registered by then.
    kill->_fallingLook = engine::Resources::FindTemplate(CrowdMemberTemplate::kLookName);
    // An item with MoveX 0 gets no mover, and its MoveSeconds is ignored. Moving and spinning are
    // independent, so an obstacle can do both.
    if (item.MoveX != 0) {
        auto* mover = obstacle->AddComponent<Runner::Tween::TweenMover>();
        mover->_relativeTargetPoint = {item.MoveX, 0, 0};
        mover->_targetPointArriveDuration = item.MoveSeconds;
    }
    if (item.Spin) obstacle->AddComponent<Runner::Tween::TweenRotator>()->SetupRoller();
    return obstacle;
}

// The plane shows where the pad lies, while the trigger above it reaches only 0.4 high, lower than
// those of the other items.
GameObject* Pad(Transform* parent, const TrackItem& item) {
    GameObject* pad = Child("JumpPad", parent, {item.X, 0, item.Z});
    Shape(pad, MeshShape::Plane, {item.Width, 1, 0.8f}, kPad, {0, 0.01f, 0}, kOrderMarks);
    Trigger(pad, {item.Width, 0.4f, 0.8f}, {0, 0.2f, 0});
    auto* jump = pad->AddComponent<Runner::JumpTrigger>();
    jump->_jumpPower = item.Power;
    jump->_duration = item.Duration;
    return pad;
}

// Ignores the item's X and Width: line and trigger are centred and span the whole lane, so the end
// cannot be passed at the side. The trigger is 1 deep, more than the visible line of 0.4.
GameObject* Arena(Transform* parent, const TrackItem& item) {
    GameObject* end = Child("TriggerArena", parent, {0, 0, item.Z});
    Shape(end, MeshShape::Plane, {2 * kHalf, 1, 0.4f}, kEdge, {0, 0.01f, 0}, kOrderMarks);
    Trigger(end, {2 * kHalf, 2, 1}, {0, 1, 0});
    end->AddComponent<TriggerArena>();
    return end;
}

}  // namespace

// Each listed kind returns from its own case, so null comes back only for a value outside them. A
// new kind needs a case here, or Build would drop its items without a message.
GameObject* TrackBuilder::BuildItem(Transform* parent, const TrackItem& item) {
    switch (item.Type) {
        case Kind::Gate:
            return Gate(parent, item);
        case Kind::Ally:
            return Ally(parent, item);
        case Kind::Key:
            return Key(parent, item);
        case Kind::Enemy:
            return Enemy(parent, item);
        case Kind::Obstacle:
            return Obstacle(parent, item);
        case Kind::Pad:
            return Pad(parent, item);
        case Kind::Arena:
            return Arena(parent, item);
    }
    return nullptr;
}

// Creates the object Track under the level and returns it. Each call adds a new one and removes
// nothing.
GameObject* TrackBuilder::Build(Transform* level, const TrackData& track) {
    GameObject* root = Child("Track", level);
    const float arenaZ = track.ArenaZ();
    // The ground reaches from 4 units behind the start to the arena line. With a start at 0 and
    // the arena at -40 it is 44 long with its middle at -18, so it covers 4 down to -40.
    const float length = track.Start + 4 - arenaZ;
    const float middle = (track.Start + 4 + arenaZ) / 2;
    // The extra 0.6 carries the edges: each is 0.2 wide and centred 0.2 outside the lane, so its
    // outer side at kHalf + 0.3 is flush with the ground.
    Shape(Child("Ground", root->GetTransform(), {0, 0, middle}), MeshShape::Plane,
          {2 * kHalf + 0.6f, 1, length}, kGround, {}, kOrderGround);
    for (float side : {-1.0f, 1.0f})
        Shape(Child("Edge", root->GetTransform(), {side * (kHalf + 0.2f), 0, middle}), MeshShape::Box,
              {0.2f, 0.25f, length}, kEdge, {0, 0.125f, 0});
    // Dashes every 3 units, counted from the arena. With the same numbers they run from -37 to 2,
    // as the next one at 5 would lie beyond the ground.
    for (float z = arenaZ + 3; z < track.Start + 4; z += 3)
        Shape(Child("Mark", root->GetTransform(), {0, 0, z}), MeshShape::Plane, {0.12f, 1, 1.2f},
              Color{0.8f, 0.82f, 0.86f, 1}, {0, 0.005f, 0}, kOrderMarks);

    // Gates of one group stand under one choice, added once they are all there.
    std::map<int, GameObject*> choices;
    for (const TrackItem& item : track.Items) {
        Transform* parent = root->GetTransform();
        // Gates with choice 0 and all other kinds go directly under the track.
        if (item.Type == Kind::Gate && item.Choice > 0) {
            // A reference into the map: the first gate of a group finds null and creates the
            // parent, and the later ones reuse it, even when other items stand between them in the
            // list.
            GameObject*& group = choices[item.Choice];
            if (!group) group = Child("Choice", root->GetTransform());
            parent = group->GetTransform();
        }
        BuildItem(parent, item);
    }
    for (auto& [id, group] : choices) group->AddComponent<Runner::CollectableChoice>();
    // Goes on the level's own object, not on the returned Track.
    level->GetGameObject()->AddComponent<TrackStart>()->Start = track.Start;
    return root;
}
