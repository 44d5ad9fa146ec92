#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The pointer hint over the board that shows how to drag one fighter onto its twin: an arrow that
// fills and a hand that slides, both looping while the hint shows. Placed for normal or tall screens.
class TutorialMergeUnit : public engine::Component {
public:
    static constexpr float Ratio169 = 16.0f / 9.0f;
    static constexpr float Ratio219 = 7.0f / 3.0f;
    static constexpr float kTallRatio = 2.1f;
    static constexpr float kLoopSeconds = 2.0f;

    // Set in the scene.
    engine::Ref<engine::RectTransform> _tutorialRect;
    engine::Ref<engine::Image> _arrowImg;
    engine::Ref<engine::RectTransform> _handRect;
    // The hand's end x.
    float DeltaX = 0;
    engine::Vector2 _9_16_Pos;
    engine::Vector2 _9_21_Pos;

    // Height over width, clamped to 16:9..21:9, above 2.1.
    static bool IsTallScreen();

    // Starts both loops afresh.
    void OnTutorial();

    void Start() override;
    void OnDisable() override;

    const engine::Tween& ArrowTween() const { return _arrowTween; }
    const engine::Tween& HandTween() const { return _handTween; }

private:
    engine::Routine PlaceNextFrame();
    void StopLoops();

    engine::Tween _arrowTween;
    engine::Tween _handTween;
};
