/*
 * Picks one of two point sets by screen shape and runs an endless tween of the hint through it.
 * OnInit must come before OnTutorial, because the sequence is built from the points OnInit copied.
 */
#include "game/ui/TutorialChallenge.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/TutorialMergeUnit.h"

bool TutorialChallenge::IsTallScreen() {
    return TutorialMergeUnit::IsTallScreen();
}

void TutorialChallenge::OnInit() {
    const bool tall = IsTallScreen();
    _initPos = tall ? _921InitPos : _916InitPos;
    _point1 = tall ? _point1921 : _point1916;
    _point2 = tall ? _point2921 : _point2916;
    if (_tutorialRect) _tutorialRect->SetAnchoredPosition(_initPos);
}

void TutorialChallenge::OnTutorial() {
    // Killed before the null check, so the old loop ends even without a rect.
    _loop.Kill();
    if (!_tutorialRect) return;
    engine::RectTransform* rect = _tutorialRect.Get();
    _loop = engine::Tweens::NewSequence(*this);
    _loop.Append(engine::DOAnchorPos(rect, _initPos, 0.2f))
        .Append(engine::DOAnchorPos(rect, _point1, 1.0f))
        .Append(engine::DOAnchorPos(rect, _point2, 2.0f))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetOwner(*this);
}
