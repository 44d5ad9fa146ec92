#include "game/ui/SkeletonGraphicFigure.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

using engine::Color;

void SkeletonGraphicFigure::Start() {
    if (engine::RectTransform* body = _body.Get()) _rest = body->GetAnchoredPosition();
}

void SkeletonGraphicFigure::LateUpdate() {
    engine::skeleton::SkeletonGraphic* graphic = _skeletonGraphic.Get();
    const bool shown = graphic && graphic->IsActiveAndEnabled() && graphic->IsValid();
    const Color tint = graphic ? graphic->GetColor() : Color::White();
    for (const Part& part : _parts) {
        engine::Image* image = part.image.Get();
        if (!image) continue;
        image->SetEnabled(shown);
        image->SetColor(
            {part.color.r * tint.r, part.color.g * tint.g, part.color.b * tint.b, part.color.a * tint.a});
    }
    engine::RectTransform* body = _body.Get();
    if (!shown || !body) return;
    float phase = 0;
    if (engine::skeleton::AnimationState* state = graphic->GetAnimationState()) {
        engine::skeleton::TrackEntry entry = state->GetCurrent(0);
        if (entry && entry.Duration() > 0) phase = entry.TrackTime() / entry.Duration();
    }
    const float bob = (1 - std::cos(phase * 2 * engine::Mathf::PI)) * 0.5f * BobHeight;
    body->SetAnchoredPosition({_rest.x, _rest.y + bob});
}
