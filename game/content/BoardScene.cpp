/*
 * Builds a whole battle scene in code: managers, camera, ground, two mirrored grids of 3 rows by 5
 * columns, and the hints and effects around them. Register gives the scene manager one function
 * per scene name, and each calls Build with its own mode, the only difference between the two
 * scenes here. Build works from the top down and stores what it makes in the ArenaManager, which
 * is where the parts meet. The small helpers create a child, give it a shape or a label, and
 * return it for further wiring.
 */
#include "game/content/BoardScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/SlotInBoardArena.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Transform;
using engine::Vector3;

namespace {

// Flat things are drawn in this order, whatever their distance, under the fighters (order 0). A
// border is a larger tile under the slot's own, so only its rim shows.
constexpr int kOrderGround = -6;
constexpr int kOrderSide = -5;
constexpr int kOrderBorder = -4;
constexpr int kOrderTile = -3;
constexpr int kOrderGlow = -2;

// The camera stands 12 above and 10.4 behind the point it looks at, so it looks down at about 49
// degrees. The main camera and the arena's camera point both take this pose, so a change here
// keeps them equal.
const Vector3 kCameraPosition{0, 12.0f, -10.6f};
const Vector3 kCameraLookAt{0, 0, -0.2f};

GameObject* Child(const std::string& name, Transform* parent, Vector3 localPosition = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(localPosition);
    return go;
}

// A sortingOrder left at 0 puts the shape on the fighters' level, so flat pieces of the ground
// have to pass one of the orders above.
MeshRenderer* Shape(GameObject* go, MeshShape shape, Vector3 size, Color color, int sortingOrder = 0) {
    auto* mesh = go->AddComponent<MeshRenderer>(shape);
    mesh->SetSize(size);
    mesh->SetColor(color);
    mesh->SetSortingOrder(sortingOrder);
    return mesh;
}

engine::TextMesh* Label(GameObject* go, const std::string& text, float size, Color color = Color::White()) {
    auto* label = go->AddComponent<engine::TextMesh>(text);
    label->SetCharacterSize(size);
    label->SetColor(color);
    return label;
}

std::string Cell(const char* prefix, int row, int column) {
    return std::string(prefix) + " " + std::to_string(row) + "-" + std::to_string(column);
}

// Makes one slot with its two markers as hidden children. RowID and ColID are plain copies of the
// arguments that also set the position, so a slot moved later would keep its old numbers.
SlotInBoardArena* BuildSlot(Transform* parent, int row, int column) {
    // The tile is 1.3 * 0.88 = 1.144 wide, which leaves about 0.16 between neighbours. The border
    // widens it to about 1.28, still under the 1.3 spacing, so the borders of adjacent slots do
    // not overlap.
    const float tile = BoardScene::kCellSize * 0.88f;
    GameObject* go = Child(Cell("Slot", row, column), parent, BoardScene::SlotPosition(row, column));
    go->SetLayer(engine::LayerMask::NameToLayer("SlotInArea"));
    // A trigger: fighters walk over the slots in the fight.
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // The collider takes the full cell and not just the tile, so neighbouring slots touch and a
    // point in the visible gap still belongs to a slot.
    collider->SetSize({BoardScene::kCellSize, 0.1f, BoardScene::kCellSize});
    collider->SetIsTrigger(true);
    Shape(go, MeshShape::Plane, {tile, 1, tile}, Color{0.86f, 0.72f, 0.5f, 1}, kOrderTile);

    GameObject* border = Child("Border", go->GetTransform(), {0, 0.01f, 0});
    Shape(border, MeshShape::Plane, {tile * 1.12f, 1, tile * 1.12f}, Color{0.3f, 0.9f, 0.35f, 1},
          kOrderBorder);
    border->SetActive(false);
    GameObject* glow = Child("CanMerge", go->GetTransform(), {0, 0.02f, 0});
    Shape(glow, MeshShape::Plane, {tile * 0.8f, 1, tile * 0.8f}, Color{1.0f, 0.88f, 0.3f, 0.85f}, kOrderGlow);
    glow->SetActive(false);

    auto* slot = go->AddComponent<SlotInBoardArena>();
    slot->RowID = row;
    slot->ColID = column;
    slot->_objBoarderGreen = border;
    slot->_objFXCanMerge = glow;
    return slot;
}

GameObject* BuildHint(Transform* parent, const std::string& name, const std::string& text) {
    GameObject* hint = Child(name, parent, {0, 0.3f, -5.3f});
    Label(hint, text, 0.27f, Color{1.0f, 0.95f, 0.6f, 1});
    return hint;
}

GameObject* BuildWinEffect(Transform* parent) {
    GameObject* win = Child("VFXWin", parent, {0, 2.5f, 0});
    auto* particles = win->AddComponent<engine::ParticleSystem>();
    auto& settings = particles->GetSettings();
    settings.duration = 2.0f;
    // Repeats for as long as the object is active. With 40 particles a second living 1.2 seconds
    // each, about 48 are in the air at once.
    settings.looping = true;
    settings.startSpeed = 3.0f;
    settings.startLifetime = 1.2f;
    settings.startSize = 0.25f;
    settings.startColor = Color{1.0f, 0.85f, 0.25f, 1};
    settings.rateOverTime = 40;
    settings.shapeRadius = 0.5f;
    // Keeps the effect moving even while the game's time scale is slowed or zero.
    settings.useUnscaledTime = true;
    Label(Child("Title", win->GetTransform(), {0, 0.8f, 0}), "VICTORY!", 0.9f, Color{1.0f, 0.9f, 0.3f, 1});
    return win;
}

}  // namespace

// Column 2 is the middle one, at x = 0, and higher rows stand further from the centre line, toward
// the camera. Row 2, column 4 gives x = 2 * 1.3 = 2.6 and z = -(1.2 + 2 * 1.3) = -3.8. The
// arguments are not checked against the grid.
Vector3 BoardScene::SlotPosition(int row, int column) {
    return {(static_cast<float>(column) - 2.0f) * kCellSize, 0.01f,
            -(kFrontRowDistance + static_cast<float>(row) * kCellSize)};
}

// The slot formula with z positive, so equal indices face each other across the centre line and
// the front rows stand 2.4 apart.
Vector3 BoardScene::EnemyPointPosition(int row, int column) {
    return {(static_cast<float>(column) - 2.0f) * kCellSize, 0.01f,
            kFrontRowDistance + static_cast<float>(row) * kCellSize};
}

// Only hands over the functions that build the scenes, so it has to run before either scene is
// loaded by name.
void BoardScene::Register() {
    engine::SceneManager::RegisterScene(kChallenge, [] { Build(ModeBattle::Challenge); });
    engine::SceneManager::RegisterScene(kBoss, [] { Build(ModeBattle::Boss); });
}

void BoardScene::Build(ModeBattle mode) {
    GameObject::Create("GameManager")->AddComponent<GameManager>()->Mode = mode;
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(52);
    camera->SetBackgroundColor(Color{0.42f, 0.68f, 0.93f, 1});
    cameraObject->GetTransform()->SetPosition(kCameraPosition);
    cameraObject->GetTransform()->LookAt(kCameraLookAt);

    GameObject* arenaObject = GameObject::Create("Arena");
    Transform* arena = arenaObject->GetTransform();

    GameObject* cameraPoint = Child("CameraPoint", arena, kCameraPosition);
    cameraPoint->GetTransform()->LookAt(kCameraLookAt);

    Shape(Child("Ground", arena, {0, -0.02f, 0}), MeshShape::Plane, {40, 1, 60}, Color{0.45f, 0.76f, 0.4f, 1},
          kOrderGround);
    // The plane a dragged fighter glides over; wide enough to reach past the board's edges.
    GameObject* board = Child("Board", arena);
    board->SetLayer(engine::LayerMask::NameToLayer("Board"));
    auto* boardCollider = board->AddComponent<engine::BoxCollider>();
    boardCollider->SetSize({24, 0, 30});
    boardCollider->SetIsTrigger(true);
    // Three rows and a margin of 0.15 at each end make 3 * 1.3 + 0.3 = 4.2. The centre is the
    // middle row, 1.2 + 1.3 = 2.5, so the enemy side covers z from 0.4 to 4.6 and a strip of 0.8
    // stays free between the sides.
    const float sideDepth = kCellSize * 3 + 0.3f;
    const float sideCentre = kFrontRowDistance + kCellSize;
    Shape(Child("PlayerSide", arena, {0, 0, -sideCentre}), MeshShape::Plane,
          {kCellSize * 5 + 0.3f, 1, sideDepth}, Color{0.95f, 0.86f, 0.64f, 1}, kOrderSide);
    Shape(Child("EnemySide", arena, {0, 0, sideCentre}), MeshShape::Plane,
          {kCellSize * 5 + 0.3f, 1, sideDepth}, Color{0.86f, 0.62f, 0.55f, 1}, kOrderSide);

    auto* manager = arenaObject->AddComponent<ArenaManager>();
    manager->TfCamera = cameraPoint->GetTransform();

    Transform* slots = Child("Slots", arena)->GetTransform();
    Transform* enemyPoints = Child("EnemyPoints", arena)->GetTransform();
    // One pass fills both lists row by row, so an index means the same cell in each: row 1, column
    // 2 is 1 * 5 + 2 = 7. Swapping the loops or skipping a cell would break that numbering.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            manager->_slotsInBoards.emplace_back(BuildSlot(slots, row, column));
            GameObject* point =
                Child(Cell("EnemyPoint", row, column), enemyPoints, EnemyPointPosition(row, column));
            Shape(point, MeshShape::Plane, {kCellSize * 0.7f, 1, kCellSize * 0.7f},
                  Color{0.78f, 0.5f, 0.45f, 1}, kOrderTile);
            manager->_slotsEnemyInBoards.emplace_back(point->GetTransform());
        }

    // These parents stand unmoved at the arena's origin, so a local position under them is also a
    // position in the arena.
    manager->_tfUnitSpawn = Child("UnitSpawn", arena)->GetTransform();
    manager->_tfUnitEnemySpawn = Child("UnitEnemySpawn", arena)->GetTransform();
    manager->_tfSpawnerBoss = Child("SpawnerBoss", arena)->GetTransform();

    GameObject* line = Child("LineDraw", arena);
    auto* lineRenderer = line->AddComponent<engine::LineRenderer>();
    lineRenderer->SetWidth(0.18f);
    lineRenderer->SetColor(Color{1.0f, 0.95f, 0.35f, 1});
    line->SetActive(false);
    manager->_lineDraw = lineRenderer;

    manager->_objTutorialChallenge =
        BuildHint(arena, "TutorialChallenge", "Draw a line through your fighters");
    manager->_objTutorialMerge = BuildHint(arena, "TutorialMerge", "Drag a fighter onto its twin");
    manager->_objVFXWin = BuildWinEffect(arena);
}
