/*
 * Runs the show, loop and hide records of one element on its target and keeps the current tween in
 * _tween. SetTarget and SetAnimations must come before Initialize, which hands the target to the
 * records; without it Play has no rectangle to work on. Show chains the loop to its own
 * completion, and both Show and Hide kill the tween before them.
 */
#include "game/framework/ui/ElementUiAnimation.h"

#include "engine/core/Log.h"

namespace com::zelk::ui::runtime {

using namespace engine;

void ElementUiAnimation::SetAnimations(std::optional<UIDotweenAnimation> show,
                                       std::optional<UIDotweenAnimation> loop,
                                       std::optional<UIDotweenAnimation> hide) {
    if (hide && hide->Loop < 0) {
        Log::Error("The hide animation of element '" + GetName() + "' loops without end; it is left out.");
        hide.reset();
    }
    _animationShow = std::move(show);
    _animationLoop = std::move(loop);
    _animationHide = std::move(hide);
}

void ElementUiAnimation::Initialize() {
    RectTransform* target = _target.Get();
    if (_animationShow) _animationShow->Initialize(target, true);
    if (_animationLoop) _animationLoop->Initialize(target, false);
    if (_animationHide) _animationHide->Initialize(target, false);
}

Tween ElementUiAnimation::Show() {
    _tween.Kill();
    _tween = _animationShow ? _animationShow->Play() : Tween();
    if (_tween && _animationLoop &&
        _animationLoop->animationType != UIDotweenAnimation::AnimationType::None) {
        Ref<ElementUiAnimation> self(this);
        // The callback holds a Ref because the element may be destroyed before the show completes.
        // The loop's tween goes into _tween so that a later Show or Hide can kill it.
        _tween.OnComplete([self] {
            if (ElementUiAnimation* e = self.Get(); e && e->_animationLoop)
                e->_tween = e->_animationLoop->Play();
        });
    }
    return _tween;
}

Tween ElementUiAnimation::Hide() {
    _tween.Kill();
    _tween = _animationHide ? _animationHide->Play() : Tween();
    return _tween;
}

}  // namespace com::zelk::ui::runtime
