/*
 * Each shortcut builds a tween from a getter, a setter, an end value and a duration, with the
 * animated component as its target. The lambdas capture the raw component pointer, so they rely on
 * the target check described below and must not be called outside the tween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

// The getters and setters touch their component only while it lives: the tween checks its target
// before each write.

Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration) {
    // The check comes before the dereference below, since To takes the component by reference.
    if (!IsLive(rect)) return Tween();
    return Tweens::To<Vector2>(
        *rect, [rect] { return rect->GetAnchoredPosition(); },
        [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, end, duration);
}

Tween DOFade(CanvasGroup* group, float end, float duration) {
    if (!IsLive(group)) return Tween();
    return Tweens::To<float>(
        *group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, end,
        duration);
}

Tween DOFade(Graphic* graphic, float end, float duration) {
    if (!IsLive(graphic)) return Tween();
    return Tweens::To<float>(
        *graphic, [graphic] { return graphic->GetColor().a; },
        [graphic](float a) {
            // The colour is read afresh at each write, so a red, green or blue changed while the
            // fade runs is kept and only alpha is replaced.
            Color c = graphic->GetColor();
            c.a = a;
            graphic->SetColor(c);
        },
        end, duration);
}

Tween DOColor(Graphic* graphic, Color end, float duration) {
    if (!IsLive(graphic)) return Tween();
    return Tweens::To<Color>(
        *graphic, [graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); },
        end, duration);
}

Tween DOValue(Slider* slider, float end, float duration) {
    if (!IsLive(slider)) return Tween();
    return Tweens::To<float>(
        *slider, [slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); }, end,
        duration);
}

}  // namespace engine
