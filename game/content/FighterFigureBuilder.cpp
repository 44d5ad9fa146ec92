#include "game/content/FighterFigureBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/framework/spine/SpineAnim.h"
#include "game/ui/SkeletonGraphicFigure.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Color kSkin{1.0f, 0.82f, 0.66f, 1};
constexpr Color kArmour{0.36f, 0.5f, 0.86f, 1};
constexpr Color kArmourDark{0.22f, 0.3f, 0.58f, 1};
constexpr Color kTrim{1.0f, 0.8f, 0.24f, 1};
constexpr Color kSteel{0.62f, 0.68f, 0.78f, 1};
constexpr Color kEye{0.12f, 0.12f, 0.2f, 1};

}  // namespace

FighterFigureBuilder::Result FighterFigureBuilder::Build(const std::string& name, engine::Transform* parent,
                                                         Vector2 position, float height) {
    Result result;
    const float s = height / 240.0f;
    result.root = UiKit::Rect(name, parent, {0.5f, 0.5f}, position, Vector2{180, 240} * s);
    engine::GameObject* object = result.root->GetGameObject();
    result.graphic = object->AddComponent<engine::skeleton::SkeletonGraphic>();
    result.spine = object->AddComponent<Brov::Runtime::SpineAnim>();
    result.spine->SetReferences(nullptr, result.graphic);

    auto* figure = object->AddComponent<SkeletonGraphicFigure>();
    figure->_skeletonGraphic = result.graphic;
    figure->BobHeight = 8 * s;
    engine::RectTransform* body =
        UiKit::Rect("Body", result.root, {0.5f, 0.5f}, {0, 0}, Vector2{180, 240} * s);
    figure->_body = body;
    auto part = [&](const char* partName, Vector2 at, Vector2 size, const char* sprite, Color color) {
        engine::Image* image =
            ScreenKit::Decor(partName, body, {0.5f, 0.5f}, at * s, size * s, sprite, color);
        figure->_parts.push_back({engine::Ref<engine::Image>(image), color});
    };
    // Back to front: legs, body, the sword in the fist, head, helmet.
    part("LegLeft", {-24, -88}, {34, 64}, "leg", kArmourDark);
    part("LegRight", {24, -88}, {34, 64}, "leg", kArmourDark);
    part("Torso", {0, -22}, {112, 104}, "torso", kArmour);
    part("Blade", {70, 40}, {20, 150}, "blade", kSteel);
    part("Guard", {70, -30}, {60, 16}, "guard", kTrim);
    part("Belt", {0, -56}, {112, 18}, "rect", kTrim);
    part("Head", {0, 62}, {96, 96}, "head_circle", kSkin);
    part("EyeLeft", {-16, 62}, {12, 16}, "eye_circle", kEye);
    part("EyeRight", {16, 62}, {12, 16}, "eye_circle", kEye);
    part("Helmet", {0, 98}, {104, 40}, "helmet", kArmour);
    part("Plume", {0, 124}, {24, 28}, "plume_circle", kTrim);
    part("Fist", {70, -44}, {32, 32}, "fist_circle", kSkin);
    return result;
}
