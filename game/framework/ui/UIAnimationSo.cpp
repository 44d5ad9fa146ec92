/*
 * Plays the asset's records on the rectangles callers pass and keeps the tween of each in _tweens.
 * Show and Hide bind a copy of the record, so the shared one never holds a caller's rectangle;
 * they then stop the old tween, start the new one and store it. When a show completes, its
 * callback stores the loop's tween in its place, so a later Hide stops the loop.
 */
#include "game/framework/ui/UIAnimationSo.h"

#include <algorithm>

namespace com::zelk::ui::runtime {

using namespace engine;

Tween UIAnimationSo::TweenOf(RectTransform* target) const {
    // A ref whose rectangle is gone gives null, so without the test of target a null argument
    // would match it.
    for (auto& [rect, tween] : _tweens)
        if (rect.Get() == target && target) return tween;
    return Tween();
}

void UIAnimationSo::StopTweenOf(RectTransform* target) {
    for (auto& [rect, tween] : _tweens)
        if (rect.Get() == target) tween.Kill();
}

void UIAnimationSo::SetTweenOf(RectTransform* target, Tween tween) {
    // Clears out dead rectangles along with the target's old entry.
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(),
                                 [&](const auto& e) { return !e.first || e.first.Get() == target; }),
                  _tweens.end());
    if (tween) _tweens.emplace_back(Ref<RectTransform>(target), tween);
}

Tween UIAnimationSo::Show(RectTransform* target) {
    if (!IsLive(target) || !_animationShow) return Tween();
    UIDotweenAnimation show = *_animationShow;
    show.Initialize(target, true);
    StopTweenOf(target);
    Tween tween = show.Play();
    SetTweenOf(target, tween);
    if (tween && _animationLoop) {
        UIDotweenAnimation loop = *_animationLoop;
        loop.Initialize(target, false);
        Ref<RectTransform> rect(target);
        // The asset may be unloaded before its show ends.
        Ref<UIAnimationSo> self(this);
        tween.OnComplete([self, loop, rect] {
            UIAnimationSo* so = self.Get();
            if (!so) return;
            if (RectTransform* r = rect.Get()) so->SetTweenOf(r, loop.Play());
        });
    }
    return tween;
}

Tween UIAnimationSo::Hide(RectTransform* target) {
    if (!IsLive(target) || !_animationHide) return Tween();
    UIDotweenAnimation hide = *_animationHide;
    hide.Initialize(target, true);
    StopTweenOf(target);
    Tween tween = hide.Play();
    SetTweenOf(target, tween);
    return tween;
}

}  // namespace com::zelk::ui::runtime
