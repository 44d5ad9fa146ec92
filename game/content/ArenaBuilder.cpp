/*
 * Builds a complete battle arena from code: ground, camera point, the player's slots, the enemy
 * points, spawn parents, the drawn line, hints and the win effect. Build creates the objects
 * through the small helpers above it and hands each part the fight needs to an ArenaManager, which
 * it returns. Positions are local to the arena, with the player's side at negative z and the
 * enemy's at positive z, so turning the arena object turns the whole field. The hints are the
 * exception: they lie on a screen canvas beside the arena. Slots and enemy points are added row by
 * row, and their place in the manager's lists depends on that order.
 */
#include "game/content/ArenaBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/SlotInBoardArena.h"
#include "game/content/EnableEvent.h"
#include "game/content/UiKit.h"
#include "game/ui/TutorialChallenge.h"
#include "game/ui/TutorialMergeUnit.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Flat things are drawn in this order, whatever their distance, under the fighters (order 0). A
// border is a larger tile under the slot's own, so only its rim shows.
constexpr int kOrderGround = -6;
constexpr int kOrderSide = -5;
// Order decides here, not height: the border lies 0.01 above its slot but is still drawn under the
// tile.
constexpr int kOrderBorder = -4;
constexpr int kOrderTile = -3;
constexpr int kOrderGlow = -2;

// High and tilted enough that the whole board stands clear of the arena screen's buttons.
const Vector3 kCameraPosition{0, 13.0f, -11.0f};
// Seen from the camera position this point is 13 down and 9 ahead, a downward tilt of about 55
// degrees. It lies 2 units into the player's half, which favours the player's board over the
// enemy's.
const Vector3 kCameraLookAt{0, 0, -2.0f};

// The position is relative to the parent, so a child of a slot or of the turned arena moves and
// turns with it.
GameObject* Child(const std::string& name, Transform* parent, Vector3 localPosition = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(localPosition);
    return go;
}

// For the flat planes the y size is passed as 1, as they have no thickness to set. Without an
// order the shape gets 0, the fighters' own, so flat things have to pass one of the constants
// above.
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

// Row and column count from 0: the second row's fourth slot is named "Slot 1-3".
std::string Cell(const char* prefix, int row, int column) {
    return std::string(prefix) + " " + std::to_string(row) + "-" + std::to_string(column);
}

// Builds one cell the player can place a fighter on: a collider, a visible tile and two highlights
// that start hidden. The slot component receives its row, column and both highlights, so it can
// switch them without searching by name.
SlotInBoardArena* BuildSlot(Transform* parent, int row, int column) {
    const float tile = ArenaBuilder::kCellSize * 0.88f;
    GameObject* go = Child(Cell("Slot", row, column), parent, ArenaBuilder::SlotPosition(row, column));
    go->SetLayer(engine::LayerMask::NameToLayer("SlotInArea"));
    // A trigger: fighters walk over the slots in the fight.
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // The collider fills the whole cell while the tile covers 88% of it, so neighbouring colliders
    // meet and a point in the visible gap still belongs to a slot.
    collider->SetSize({ArenaBuilder::kCellSize, 0.1f, ArenaBuilder::kCellSize});
    collider->SetIsTrigger(true);
    Shape(go, MeshShape::Plane, {tile, 1, tile}, Color{0.86f, 0.72f, 0.5f, 1}, kOrderTile);

    GameObject* border = Child("Border", go->GetTransform(), {0, 0.01f, 0});
    // 1.12 times the tile is about 0.986 of a cell, so the rim shows around the tile and still
    // does not reach into the next cell. A factor above about 1.136 would make neighbouring
    // borders overlap.
    Shape(border, MeshShape::Plane, {tile * 1.12f, 1, tile * 1.12f}, Color{0.3f, 0.9f, 0.35f, 1},
          kOrderBorder);
    border->SetActive(false);
    GameObject* glow = Child("CanMerge", go->GetTransform(), {0, 0.02f, 0});
    Shape(glow, MeshShape::Plane, {tile * 0.8f, 1, tile * 0.8f}, Color{1.0f, 0.88f, 0.3f, 0.85f}, kOrderGlow);
    glow->SetActive(false);

    // The row and column have to match the slot's place in the manager's list, which Build ensures
    // by using the same two loop counters.
    auto* slot = go->AddComponent<SlotInBoardArena>();
    slot->RowID = row;
    slot->ColID = column;
    slot->_objBoarderGreen = border;
    slot->_objFXCanMerge = glow;
    return slot;
}

// A looping fountain with a title above it. At 40 particles a second living 1.2 seconds each,
// about 48 are in the air at once.
GameObject* BuildWinEffect(Transform* parent) {
    GameObject* win = Child("VFXWin", parent, {0, 2.5f, 0});
    auto* particles = win->AddComponent<engine::ParticleSystem>();
    auto& settings = particles->GetSettings();
    settings.duration = 2.0f;
    settings.looping = true;
    settings.startSpeed = 3.0f;
    settings.startLifetime = 1.2f;
    settings.startSize = 0.25f;
    settings.startColor = Color{1.0f, 0.85f, 0.25f, 1};
    settings.rateOverTime = 40;
    settings.shapeRadius = 0.5f;
    // Runs on real time, so the effect keeps moving when the game's time is slowed or stopped.
    settings.useUnscaledTime = true;
    Label(Child("Title", win->GetTransform(), {0, 0.8f, 0}), "VICTORY!", 0.9f, Color{1.0f, 0.9f, 0.3f, 1});
    return win;
}

RectTransform* HintCanvas(Transform* parent) {
    RectTransform* root = RectTransform::Create("HintCanvas", parent);
    root->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    root->GetGameObject()->AddComponent<engine::CanvasScaler>();
    // Over the board, under every screen.
    root->GetGameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(-1);
    return root;
}

// A pointing finger: a white ring around a dark tip, drawn below the point it touches.
RectTransform* Hand(const std::string& name, Transform* parent) {
    // The rectangle has no size: its position is the point being touched, and the pictures hang
    // below it. The ring is 92 across and centred 60 down, so its upper edge is 14 below that
    // point and does not hide it. The three pictures are created from back to front.
    RectTransform* hand = UiKit::Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // None of the finger's pictures takes touches; otherwise the finger would catch the very drag
    // it is showing.
    UiKit::Picture("Shadow", hand, {0.5f, 0.5f}, {6, -66}, {92, 92}, "circle", UiKit::Palette::Shadow)
        ->SetRaycastTarget(false);
    UiKit::Picture("Ring", hand, {0.5f, 0.5f}, {0, -60}, {92, 92}, "circle", Color::White())
        ->SetRaycastTarget(false);
    UiKit::Picture("Tip", hand, {0.5f, 0.5f}, {0, -60}, {40, 40}, "circle", UiKit::Palette::Navy)
        ->SetRaycastTarget(false);
    return hand;
}

// The shadow is made first so that it lies behind, 4 right and 4 down. Just the front text is
// returned, so changing it later would leave the old words in the shadow.
engine::Text* Caption(Transform* parent, Vector2 position, const std::string& text) {
    UiKit::Label("CaptionShadow", parent, position + Vector2{4, -4}, {900, 80}, text, 50,
                 UiKit::Palette::Shadow);
    return UiKit::Label("Caption", parent, position, {900, 80}, text, 50, UiKit::Palette::Gold);
}

// Over the first two fighters of the front row: an arrow that fills from the first to the second and
// a finger that drags along it.
GameObject* BuildMergeHint(RectTransform* canvas) {
    constexpr float kDeltaX = 185;
    RectTransform* root = UiKit::Stretch("TutorialMerge", canvas);
    RectTransform* rect = UiKit::Rect("Hint", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // With a distance of 185 the arrow is 225 wide and centred at 92.5, so it runs from -20 to 205
    // and reaches 20 past each of the two fighters.
    auto* arrow = UiKit::Picture("Arrow", rect, {0.5f, 0.5f}, {kDeltaX / 2, 200}, {kDeltaX + 40, 26},
                                 "bar_arrow", UiKit::Palette::Gold);
    arrow->SetRaycastTarget(false);
    arrow->SetType(engine::Image::Type::Filled);
    arrow->SetFillMethod(engine::Image::FillMethod::Horizontal);
    RectTransform* hand = Hand("Hand", rect);
    Caption(rect, {kDeltaX / 2, 275}, "<b>Drag to merge!</b>");

    auto* hint = root->GetGameObject()->AddComponent<TutorialMergeUnit>();
    hint->_tutorialRect = rect;
    hint->_arrowImg = arrow;
    hint->_handRect = hand;
    // The hint gets the same distance the arrow was drawn with, so the finger's travel and the
    // arrow's length stay matched when the constant changes.
    hint->DeltaX = kDeltaX;
    // Where the first front-row fighter stands on a 9:16 and a 9:21 screen.
    hint->_9_16_Pos = {-326, 132};
    // These are fixed canvas positions measured for the present view: a change to the camera, the
    // cell size or the front row's distance calls for new ones.
    hint->_9_21_Pos = {-408, 166};
    engine::Ref<TutorialMergeUnit> ref(hint);
    // The action holds a Ref and not a bare pointer, and tests it first, so it does nothing if the
    // hint is already gone when it runs.
    root->GetGameObject()->AddComponent<EnableEvent>()->Actions.push_back([ref] {
        if (ref) ref->OnTutorial();
    });
    return root->GetGameObject();
}

// Along the fighters of the first challenge: from the back row's third slot forward, then across.
GameObject* BuildChallengeHint(RectTransform* canvas) {
    RectTransform* root = UiKit::Stretch("TutorialChallenge", canvas);
    Caption(root, {0, 330}, "<b>Draw a line through your fighters!</b>");
    RectTransform* hand = Hand("Hand", root);

    auto* hint = root->GetGameObject()->AddComponent<TutorialChallenge>();
    hint->_tutorialRect = hand;
    // The path has two legs: from y -150 up to -2 at x 0, then 171 to the right. The set for 9:21
    // below has the same shape with longer legs.
    hint->_916InitPos = {0, -150};
    hint->_point1916 = {0, -2};
    hint->_point2916 = {171, -2};
    hint->_921InitPos = {0, -187};
    hint->_point1921 = {0, -2};
    hint->_point2921 = {214, -2};
    engine::Ref<TutorialChallenge> ref(hint);
    root->GetGameObject()->AddComponent<EnableEvent>()->Actions.push_back([ref] {
        if (!ref) return;
        // The starting state is set up before the movement begins, so the order of these two calls
        // matters.
        ref->OnInit();
        ref->OnTutorial();
    });
    return root->GetGameObject();
}

}  // namespace

// Columns are centred on x 0: column 0 lies two cells to the left, 2 in the middle and 4 two cells
// to the right. Row 0 is the front row, nearest the enemy, and each further row lies one cell
// deeper in negative z. The small height keeps the tiles above the ground.
Vector3 ArenaBuilder::SlotPosition(int row, int column) {
    return {(static_cast<float>(column) - 2.0f) * kCellSize, 0.01f,
            -(kFrontRowDistance + static_cast<float>(row) * kCellSize)};
}

// The slots' mirror image across z 0: x is the same, so column 3 faces column 3 and the two front
// rows are twice the front-row distance apart.
Vector3 ArenaBuilder::EnemyPointPosition(int row, int column) {
    return {(static_cast<float>(column) - 2.0f) * kCellSize, 0.01f,
            kFrontRowDistance + static_cast<float>(row) * kCellSize};
}

// Given in the arena's own space, as is the point below; for a turned or moved arena both have to
// be transformed before they are used as world positions.
Vector3 ArenaBuilder::CameraPosition() {
    return kCameraPosition;
}
Vector3 ArenaBuilder::CameraLookAt() {
    return kCameraLookAt;
}

// Creates two objects under parent, the arena and the hint canvas. As the canvas is not a child of
// the arena, removing the arena alone leaves it behind.
ArenaManager* ArenaBuilder::Build(Transform* parent, float yawDegrees) {
    GameObject* arenaObject = GameObject::Create("Arena", parent);
    Transform* arena = arenaObject->GetTransform();
    // The turn has to be set before the camera point is aimed, because the aim below is computed
    // through the arena's transform.
    arena->SetLocalEulerAngles({0, yawDegrees, 0});

    GameObject* cameraPoint = Child("CameraPoint", arena, kCameraPosition);
    // LookAt takes a world position, so the local target is converted first; passing it as it
    // stands would aim a turned arena's camera at the wrong side.
    cameraPoint->GetTransform()->LookAt(arena->TransformPoint(kCameraLookAt));

    Shape(Child("Ground", arena, {0, -0.02f, 0}), MeshShape::Plane, {40, 1, 60}, Color{0.45f, 0.76f, 0.4f, 1},
          kOrderGround);
    // The plane a dragged fighter glides over; wide enough to reach past the board's edges.
    GameObject* board = Child("Board", arena);
    board->SetLayer(engine::LayerMask::NameToLayer("Board"));
    auto* boardCollider = board->AddComponent<engine::BoxCollider>();
    boardCollider->SetSize({24, 0, 30});
    boardCollider->SetIsTrigger(true);
    // Three rows plus a rim of 0.15 at either end. The centre is that of the middle row, one cell
    // behind the front row, so the same two numbers serve both sides.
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
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // Row by row, so slot (1,3) gets index 1 * 5 + 3 = 8, the numbering the saved board
            // uses. Swapping the loops would put saved fighters on the wrong cells.
            manager->_slotsInBoards.emplace_back(BuildSlot(slots, row, column));
            GameObject* point =
                Child(Cell("EnemyPoint", row, column), enemyPoints, EnemyPointPosition(row, column));
            // Enemy points are plain markers with no collider or slot component, so the player
            // cannot pick them as slots; the manager gets just their transforms.
            Shape(point, MeshShape::Plane, {kCellSize * 0.7f, 1, kCellSize * 0.7f},
                  Color{0.78f, 0.5f, 0.45f, 1}, kOrderTile);
            manager->_slotsEnemyInBoards.emplace_back(point->GetTransform());
        }

    // The three spawn parents sit at the arena's origin. For the mirroring below, the angle is
    // first brought within 180 degrees either way: 350 becomes -10 and is left alone, while 540
    // counts as a half turn and is mirrored.
    manager->_tfUnitSpawn = Child("UnitSpawn", arena)->GetTransform();
    manager->_tfUnitEnemySpawn = Child("UnitEnemySpawn", arena)->GetTransform();
    manager->_tfSpawnerBoss = Child("SpawnerBoss", arena)->GetTransform();
    // A fighter faces its target by comparing world x, so its own x axis must be the world's: under an
    // arena turned half round, the spawn parents are mirrored across x to undo the turn's flip.
    if (std::fabs(std::remainder(yawDegrees, 360.0f)) > 90.0f)
        for (Transform* spawn :
             {manager->_tfUnitSpawn.Get(), manager->_tfUnitEnemySpawn.Get(), manager->_tfSpawnerBoss.Get()})
            spawn->SetLocalScale({-1, 1, 1});

    GameObject* line = Child("LineDraw", arena);
    auto* lineRenderer = line->AddComponent<engine::LineRenderer>();
    lineRenderer->SetWidth(0.18f);
    lineRenderer->SetColor(Color{1.0f, 0.95f, 0.35f, 1});
    // Starts hidden, as there is no line to show until the player draws one; the manager keeps the
    // renderer.
    line->SetActive(false);
    manager->_lineDraw = lineRenderer;

    // The hints are screen-space: their canvas stays unturned beside the arena.
    RectTransform* hints = HintCanvas(parent);
    manager->_objTutorialChallenge = BuildChallengeHint(hints);
    manager->_objTutorialMerge = BuildMergeHint(hints);
    // Unlike the hints, the win effect stands in the world under the arena and turns with it.
    manager->_objVFXWin = BuildWinEffect(arena);
    return manager;
}
