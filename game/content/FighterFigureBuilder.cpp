/*
 * Builds a fighter portrait whose sizes all follow from the requested height. The root carries the
 * skeleton graphic, its wrapper and the figure component, and a child body carries the vector
 * picture. The caller gets the root, graphic and wrapper back and reaches the figure through the
 * root's object.
 */
#include "game/content/FighterFigureBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/VectorGraphic.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiKit.h"
#include "game/framework/spine/SpineAnim.h"
#include "game/ui/SkeletonGraphicFigure.h"

using engine::Vector2;

FighterFigureBuilder::Result FighterFigureBuilder::Build(const std::string& name, engine::Transform* parent,
                                                         Vector2 position, float height, CharacterID shown) {
    Result result;
    // The layout is drawn for a height of 240. A height of 480 gives a factor of 2, so a 360 by
    // 480 box and a bob of 16.
    const float s = height / 240.0f;
    result.root = UiKit::Rect(name, parent, {0.5f, 0.5f}, position, Vector2{180, 240} * s);
    engine::GameObject* object = result.root->GetGameObject();
    result.graphic = object->AddComponent<engine::skeleton::SkeletonGraphic>();
    result.spine = object->AddComponent<Brov::Runtime::SpineAnim>();
    // The first reference stays null because this portrait has just the canvas graphic.
    result.spine->SetReferences(nullptr, result.graphic);

    auto* figure = object->AddComponent<SkeletonGraphicFigure>();
    figure->_skeletonGraphic = result.graphic;
    figure->BobHeight = 8 * s;
    engine::RectTransform* body =
        UiKit::Rect("Body", result.root, {0.5f, 0.5f}, {0, 0}, Vector2{180, 240} * s);
    figure->_body = body;
    // The kind's figure stands on the frame's foot, filling its height; the screen picks the kind.
    auto* picture = body->GetGameObject()->AddComponent<engine::VectorGraphic>();
    // The origin is centred across and 3% up the picture, close to its lower edge.
    picture->SetPictureOrigin({0.5f, 0.03f});
    figure->_picture = picture;
    // Must come after the body and picture are set, as the figure draws through them.
    if (shown != CharacterID::None) figure->ShowKind(shown);
    return result;
}
