/*
 * Builds a fixed scene with made-up figures: a canvas of panels, bars and buttons, and a board of
 * fifteen slots with fighters, enemies, a gate and some props. BuildDemoScene calls BuildHud, then
 * sets up the camera and the world. Small helpers create an object, place it and mostly hand back
 * its component, so that the caller can adjust it or hang children on it. The numbers are laid out
 * by hand, so positions that depend on each other must be changed together.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

using namespace engine;

namespace {

MeshRenderer* Shape(const std::string& name, MeshShape shape, Vector3 position, Vector3 size, Color color,
                    Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    auto* mesh = go->AddComponent<MeshRenderer>(shape);
    mesh->SetSize(size);
    mesh->SetColor(color);
    return mesh;
}

// Assembles a fighter under one root, so that body, bar and level number move and turn together.
// health must stay between 0 and 1, because the length of the fill is taken from it directly.
void Fighter(Vector3 position, Color color, int level, bool player, float health) {
    auto* root = GameObject::Create(player ? "Fighter" : "Enemy");
    root->GetTransform()->SetPosition(position);
    root->GetTransform()->SetEulerAngles({0, player ? 0.0f : 180.0f, 0});
    auto* body =
        Shape("Body", MeshShape::Figure, {0, 0.75f, 0}, {0.8f, 1.5f, 0.8f}, color, root->GetTransform());
    (void)body;
    // Health bar: a dark back and a fill that shrinks from the right.
    Shape("Bar", MeshShape::Box, {0, 1.85f, 0}, {0.9f, 0.14f, 0.05f}, Color{0.12f, 0.12f, 0.18f, 1},
          root->GetTransform());
    // The fill's left end stays at -0.43 whatever the health, because its centre moves by half its
    // length. At health 0.55 the fill is 0.473 long, with its centre at -0.1935 and its right end
    // at 0.043. Full health gives 0.86, which leaves a rim of 0.02 at both ends of the 0.9 back.
    const float fill = 0.86f * health;
    // The fill has to stand out from the back on the camera's side. An enemy's root is turned by
    // 180 degrees, so its local 0.04 points the same way in the world as a player's -0.04.
    Shape("Fill", MeshShape::Box, {-0.43f + fill * 0.5f, 1.85f, player ? -0.04f : 0.04f}, {fill, 0.1f, 0.05f},
          player ? Color{0.36f, 0.85f, 0.33f, 1} : Color{0.93f, 0.3f, 0.28f, 1}, root->GetTransform());
    auto* label = GameObject::Create("Level", root->GetTransform());
    label->GetTransform()->SetLocalPosition({0, 2.2f, 0});
    auto* text = label->AddComponent<TextMesh>(std::to_string(level));
    text->SetCharacterSize(0.42f);
}

// Both anchors are the same point, so the rectangle keeps the given size instead of stretching
// with its parent, and position runs from that point to the rectangle's middle.
RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    rt->SetLayout(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rt;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& sprite, Color color) {
    auto* image = Rect(name, parent, anchor, position, size)->GetGameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 size, const std::string& value,
            float fontSize, Color color = Color::White()) {
    auto* text = Rect(name, parent, {0.5f, 0.5f}, {0, 0}, size)->GetGameObject()->AddComponent<Text>();
    text->SetText(value);
    text->SetFontSize(fontSize);
    text->SetColor(color);
    // Labels lie on top of buttons; as a raycast target the text would catch the press meant for
    // the button under it.
    text->SetRaycastTarget(false);
    return text;
}

// Pieces are anchored to the edge or corner they belong to, with offsets pointing inwards:
// negative y below the top edge, positive y above the bottom one. They keep their distance to that
// edge when the canvas changes shape.
void BuildHud() {
    RectTransform* root = RectTransform::Create("Canvas");
    root->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    root->GetGameObject()->AddComponent<CanvasScaler>();
    root->GetGameObject()->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Transform* canvas = root;

    // Top bar: level and coins.
    auto* level = Picture("LevelPanel", canvas, {0.5f, 1}, {0, -110}, {420, 110}, "panel_level",
                          Color{0.18f, 0.22f, 0.45f, 0.92f});
    Label("Level", level->GetTransform(), {400, 100}, "<b>Level 3</b>", 56);
    auto* coins = Picture("CoinPanel", canvas, {1, 1}, {-190, -110}, {300, 90}, "bar_coin",
                          Color{0.1f, 0.12f, 0.25f, 0.8f});
    Picture("CoinIcon", coins->GetTransform(), {0, 0.5f}, {30, 0}, {96, 96}, "coin", Color::White());
    Label("Amount", coins->GetTransform(), {220, 80}, "1,250", 48)
        ->GetRectTransform()
        ->SetAnchoredPosition({30, 0});

    // Progress of the fight: a filled bar.
    auto* track = Picture("Progress", canvas, {0.5f, 1}, {0, -230}, {640, 36}, "bar_back",
                          Color{0.1f, 0.12f, 0.25f, 0.7f});
    // The fill is 8 units smaller than the track both ways, which leaves a rim of 4 on each side.
    // Its rectangle stays whole; the fill amount decides how much of it shows, here 65 percent.
    auto* fill = Picture("Fill", track->GetTransform(), {0.5f, 0.5f}, {0, 0}, {632, 28}, "bar_fill",
                         Color{0.4f, 0.86f, 0.35f, 1});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.65f);

    // Buying and fighting.
    auto* melee =
        Picture("BtnBuyMelee", canvas, {0, 0}, {230, 250}, {360, 170}, "btn_buy", Color{0.25f, 0.6f, 1, 1});
    melee->GetGameObject()->AddComponent<Button>();
    Label("Title", melee->GetTransform(), {340, 70}, "<b>MELEE</b>", 46)
        ->GetRectTransform()
        ->SetAnchoredPosition({0, 28});
    Label("Price", melee->GetTransform(), {340, 60}, "<color=#FFE45C>200</color>", 42)
        ->GetRectTransform()
        ->SetAnchoredPosition({0, -34});
    auto* ranged =
        Picture("BtnBuyRange", canvas, {1, 0}, {-230, 250}, {360, 170}, "btn_buy", Color{1, 0.66f, 0.2f, 1});
    ranged->GetGameObject()->AddComponent<Button>();
    Label("Title", ranged->GetTransform(), {340, 70}, "<b>RANGED</b>", 46)
        ->GetRectTransform()
        ->SetAnchoredPosition({0, 28});
    Label("Price", ranged->GetTransform(), {340, 60}, "<color=#FFE45C>250</color>", 42)
        ->GetRectTransform()
        ->SetAnchoredPosition({0, -34});
    auto* fight = Picture("BtnFight", canvas, {0.5f, 0}, {0, 470}, {460, 170}, "btn_fight",
                          Color{0.95f, 0.3f, 0.35f, 1});
    fight->GetGameObject()->AddComponent<Button>();
    Label("Title", fight->GetTransform(), {440, 150}, "<b>FIGHT!</b>", 76);

    // A timer dial and a striped ribbon that scrolls.
    auto* dial = Picture("Dial", canvas, {0, 1}, {110, -110}, {120, 120}, "circle", Color{1, 1, 1, 0.9f});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillAmount(0.7f);
    auto* ribbon =
        Rect("Ribbon", canvas, {0.5f, 0}, {0, 80}, {1080, 60})->GetGameObject()->AddComponent<RawImage>();
    ribbon->SetTexture("stripe");
    ribbon->SetColor(Color{1, 0.85f, 0.3f, 0.9f});
    ribbon->SetUvRect({0.3f, 0, 8, 1});
}

}  // namespace

void BuildDemoScene() {
    BuildHud();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(52);
    camera->SetBackgroundColor(Color{0.42f, 0.68f, 0.93f, 1});
    cameraObject->GetTransform()->SetPosition({0, 10.5f, -9.5f});
    cameraObject->GetTransform()->LookAt({0, 0, 2.2f});

    // Ground, board and slots lie at heights -0.01, 0 and 0.02, since flat shapes at one height
    // would compete for the same pixels.
    Shape("Ground", MeshShape::Plane, {0, -0.01f, 6}, {40, 1, 60}, Color{0.45f, 0.76f, 0.4f, 1});
    Shape("Board", MeshShape::Plane, {0, 0, 0.2f}, {7.4f, 1, 4.8f}, Color{0.95f, 0.86f, 0.64f, 1});
    // Slots are 1.4 apart and 1.2 wide, so 0.2 stays free between neighbours. Columns run from x
    // -2.8 to 2.8 and rows from z -1.2 to 1.6, centred on the board, whose middle is at z 0.2.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            Shape("Slot", MeshShape::Plane,
                  {-2.8f + 1.4f * static_cast<float>(col), 0.02f, -1.2f + 1.4f * static_cast<float>(row)},
                  {1.2f, 1, 1.2f}, Color{0.86f, 0.72f, 0.5f, 1});

    const Color melee{0.25f, 0.55f, 0.95f, 1};
    const Color ranged{0.98f, 0.7f, 0.2f, 1};
    // These positions are slot centres: the third fighter, at x 1.4 and z 0.2, stands in column 3
    // of row 1, counted from 0. They are written out separately, so a change to the grid above has
    // to be repeated here.
    Fighter({-2.8f, 0.02f, -1.2f}, melee, 1, true, 1.0f);
    Fighter({-1.4f, 0.02f, -1.2f}, melee, 2, true, 0.8f);
    Fighter({1.4f, 0.02f, 0.2f}, ranged, 3, true, 0.55f);
    Fighter({0, 0.02f, 1.6f}, ranged, 1, true, 1.0f);

    const Color enemy{0.85f, 0.28f, 0.35f, 1};
    Fighter({-2, 0, 6}, enemy, 2, false, 1.0f);
    Fighter({0, 0, 6.5f}, enemy, 4, false, 0.4f);
    Fighter({2, 0, 6}, enemy, 2, false, 0.7f);

    // A gate on the track beyond the arena, with its number.
    auto* gate = Shape("Gate", MeshShape::Quad, {3.5f, 1.2f, 11}, {3, 2.4f, 1}, Color{0.3f, 0.62f, 1, 0.75f});
    auto* gateLabel = GameObject::Create("Label", gate->GetTransform());
    gateLabel->GetTransform()->SetLocalPosition({0, 0.2f, -0.05f});
    gateLabel->AddComponent<TextMesh>("+5")->SetCharacterSize(1.1f);
    Shape("Ball", MeshShape::Sphere, {-3.5f, 0.5f, 9}, {1, 1, 1}, Color{0.95f, 0.82f, 0.2f, 1});
    Shape("Crate", MeshShape::Box, {-4.2f, 0.5f, 3.5f}, {1, 1, 1}, Color{0.72f, 0.5f, 0.32f, 1});
}

}  // namespace app
