/*
 * Places the merge hint by screen shape and runs two endless tweens, one for the arrow's fill and
 * one for the hand's x. Start resets both images and defers placement by a frame; OnTutorial
 * replaces the running loops and OnDisable ends them. Both tweens last kLoopSeconds, which keeps
 * arrow and hand in step.
 */
#include "game/ui/TutorialMergeUnit.h"

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

bool TutorialMergeUnit::IsTallScreen() {
    const int width = engine::Screen::Width();
    // Without a width there is no ratio to divide out, so the screen counts as normal.
    if (width <= 0) return false;
    // A 1080 x 2400 screen gives 2.22 and is tall; 1080 x 1920 gives 1.78 and is not.
    const float ratio = engine::Mathf::Clamp(
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(width), Ratio169, Ratio219);
    return ratio > kTallRatio;
}

void TutorialMergeUnit::Start() {
    if (_arrowImg) _arrowImg->SetFillAmount(0);
    if (_handRect) _handRect->SetAnchoredPosition({0, 0});
    StartCoroutine(PlaceNextFrame());
}

engine::Routine TutorialMergeUnit::PlaceNextFrame() {
    // The screen's final size is known from the next frame on.
    co_await engine::NextFrame{};
    if (_tutorialRect) _tutorialRect->SetAnchoredPosition(IsTallScreen() ? _9_21_Pos : _9_16_Pos);
}

void TutorialMergeUnit::OnTutorial() {
    StopLoops();
    if (_arrowImg) {
        // The closures hold their own Ref and test it on each call, so an image that has gone is
        // skipped.
        engine::Ref<engine::Image> arrow(_arrowImg);
        _arrowTween = engine::Tweens::To<float>(
                          *_arrowImg.Get(), [arrow] { return arrow ? arrow->GetFillAmount() : 1.0f; },
                          [arrow](float value) {
                              if (arrow) arrow->SetFillAmount(value);
                          },
                          1.0f, kLoopSeconds)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Restart)
                          .SetOwner(*this);
    }
    if (_handRect) {
        engine::Ref<engine::RectTransform> hand(_handRect);
        _handTween = engine::Tweens::To<float>(
                         *_handRect.Get(), [hand] { return hand ? hand->GetAnchoredPosition().x : 0.0f; },
                         [hand](float x) {
                             // Only x is tweened; y is read back each time and kept.
                             if (hand) hand->SetAnchoredPosition({x, hand->GetAnchoredPosition().y});
                         },
                         DeltaX, kLoopSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Restart)
                         .SetOwner(*this);
    }
}

void TutorialMergeUnit::OnDisable() {
    StopLoops();
}

void TutorialMergeUnit::StopLoops() {
    _arrowTween.Kill();
    _handTween.Kill();
}
