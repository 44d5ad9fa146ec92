#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "game/battle/CharacterID.h"

namespace engine {
class RectTransform;
class Transform;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Brov::Runtime {
class SpineAnim;
}

// A fighter's portrait on a canvas: the screen skeleton graphic with its SpineAnim wrapper, drawn in
// the desktop window as the kind's vector figure (SkeletonGraphicFigure) that follows the graphic's
// tint and animation.
class FighterFigureBuilder {
public:
    struct Result {
        engine::RectTransform* root = nullptr;
        engine::skeleton::SkeletonGraphic* graphic = nullptr;
        Brov::Runtime::SpineAnim* spine = nullptr;
    };

    // height: canvas units from the feet to the top of the head.
    // shown: the kind drawn until the screen shows another (None draws nothing).
    static Result Build(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        float height, CharacterID shown = CharacterID::None);
};
