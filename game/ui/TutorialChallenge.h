#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

// The pointer hint of the first challenge level: a hand that traces a line through neighbours, in a
// loop. Its points are chosen for normal or tall screens.
class TutorialChallenge : public engine::Component {
public:
    static constexpr float Ratio169 = 16.0f / 9.0f;
    static constexpr float Ratio219 = 7.0f / 3.0f;

    // Set in the scene.
    engine::Ref<engine::RectTransform> _tutorialRect;
    engine::Vector2 _916InitPos{-245, 120};
    engine::Vector2 _point1916;
    engine::Vector2 _point2916;
    engine::Vector2 _921InitPos{-345, 140};
    engine::Vector2 _point1921;
    engine::Vector2 _point2921;

    static bool IsTallScreen();

    // Places the hint at the start of the set that suits the screen.
    void OnInit();
    // Loops endlessly, replacing a loop already running: to the start in 0.2 s, to the first point
    // in 1 s, to the second in 2 s.
    void OnTutorial();

    bool WantsFrameCallbacks() const override { return false; }

    engine::Vector2 InitPos() const { return _initPos; }
    engine::Vector2 Point1() const { return _point1; }
    engine::Vector2 Point2() const { return _point2; }
    const engine::Sequence& Loop() const { return _loop; }

private:
    engine::Vector2 _initPos;
    engine::Vector2 _point1;
    engine::Vector2 _point2;
    engine::Sequence _loop;
};
