/*
 * Keeps a vector picture in step with a skeleton graphic. ShowKind rebuilds the picture from a
 * kind's FighterDesign, Start stores the body's resting position, and LateUpdate copies the
 * graphic's visibility and tint each frame, then offsets the body from that stored position.
 */
#include "game/ui/SkeletonGraphicFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/battle/FighterDesign.h"

using engine::Color;

namespace {

// Picture units the frame holds: most of the kind's own height, so a weak kind still fills its
// card, and some of the strongest player's kind, so the lower levels show smaller beside it.
float FrameHeight(const FighterDesign& design) {
    static const float strongest = std::max(FighterDesign::For(CharacterID::M10, true).height,
                                            FighterDesign::For(CharacterID::R10, true).height);
    // For a kind half as tall as the strongest, the frame is (0.3 + 0.4) * 1.08 = 0.756 of the
    // strongest height, so the figure fills about 66% of it; the strongest itself fills about 93%.
    return (design.height * 0.6f + std::max(strongest, design.height) * 0.4f) * 1.08f;
}

}  // namespace

SkeletonGraphicFigure* SkeletonGraphicFigure::Of(const engine::skeleton::SkeletonGraphic* graphic) {
    return graphic ? graphic->GetGameObject()->GetComponent<SkeletonGraphicFigure>() : nullptr;
}

void SkeletonGraphicFigure::ShowKind(CharacterID id) {
    _kind = id;
    engine::VectorGraphic* picture = _picture.Get();
    if (!picture) return;
    FighterDesign design = FighterDesign::For(id, true);
    picture->SetPictureHeight(FrameHeight(design));
    picture->SetOutlineWidth(0.035f * design.scale);
    // The parts are moved out last, after the height and scale have been read from the same
    // design.
    picture->SetParts(std::move(design.parts));
}

void SkeletonGraphicFigure::Start() {
    if (engine::RectTransform* body = _body.Get()) _rest = body->GetAnchoredPosition();
}

void SkeletonGraphicFigure::LateUpdate() {
    engine::skeleton::SkeletonGraphic* graphic = _skeletonGraphic.Get();
    const bool shown = graphic && graphic->IsActiveAndEnabled() && graphic->IsValid();
    if (engine::VectorGraphic* picture = _picture.Get()) {
        picture->SetEnabled(shown);
        picture->SetColor(graphic ? graphic->GetColor() : Color::White());
    }
    engine::RectTransform* body = _body.Get();
    if (!shown || !body) return;
    float phase = 0;
    if (engine::skeleton::AnimationState* state = graphic->GetAnimationState()) {
        // An empty track or a zero duration leaves phase at 0, which means no lift and no division
        // by zero.
        engine::skeleton::TrackEntry entry = state->GetCurrent(0);
        if (entry && entry.Duration() > 0) phase = entry.TrackTime() / entry.Duration();
    }
    // Lift is 0 at phase 0, the full BobHeight at 0.5 and 0 again at 1, so a looping animation
    // joins without a jump.
    const float bob = (1 - std::cos(phase * 2 * engine::Mathf::PI)) * 0.5f * BobHeight;
    body->SetAnchoredPosition({_rest.x, _rest.y + bob});
}
