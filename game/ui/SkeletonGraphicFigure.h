#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/VectorGraphic.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CharacterID.h"

// How a fighter's canvas skeleton shows in the desktop window, which draws pictures but not
// skeletons: the kind's figure as the world draws it (FighterDesign, the player's side), taking the
// graphic's tint (black makes the locked silhouette), shown only while the graphic has a skeleton,
// and bobbing with the animation on track 0.
class SkeletonGraphicFigure : public engine::Component {
public:
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonGraphic;
    // The rectangle that holds the picture; it bobs.
    engine::Ref<engine::RectTransform> _body;
    engine::Ref<engine::VectorGraphic> _picture;
    // Canvas units of the bob.
    float BobHeight = 10.0f;

    // The figure beside a skeleton graphic, if it has one.
    static SkeletonGraphicFigure* Of(const engine::skeleton::SkeletonGraphic* graphic);

    // Draws this kind's figure from now on.
    void ShowKind(CharacterID id);
    CharacterID GetKind() const { return _kind; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector2 _rest;
    CharacterID _kind = CharacterID::None;
};
