#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

// Shortcuts over `Tweens::To` for UI objects. Each tween's target is the component it animates, so it
// dies with it and `Tweens::Kill(component)` finds it. A null or dead component gives an empty handle.
// Scale and rotation of a rect transform use the transform shortcuts (DOScale, DOLocalRotate).

// Anchored position, without snapping to whole units.
Tween DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration);
// The group's alpha.
Tween DOFade(CanvasGroup* group, float endValue, float duration);
// The alpha of an image's or label's colour.
Tween DOFade(Graphic* graphic, float endValue, float duration);
Tween DOColor(Graphic* graphic, Color endValue, float duration);
// The slider's value (rounded by the slider when it takes whole numbers).
Tween DOValue(Slider* slider, float endValue, float duration);

}  // namespace engine
