#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/framework/singleton/Singleton.h"

// A loading overlay for a return to the game: its bar fills on real time while a condition is
// awaited. Nothing in the game opens it yet.
class LoadingResumeAppPanel : public com::zelk::pattern::singleton::Singleton<LoadingResumeAppPanel> {
public:
    static constexpr float kTimerEnd = 6;
    static constexpr float kLongSeconds = 6;   // with the resume switch on
    static constexpr float kShortSeconds = 3;  // with it off
    static constexpr float kAskFrom = 3;       // the condition is asked from this value on

    // Set in the scene.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GameObject> _objLoading;
    bool _isShowing = false;

    void Start() override;
    // Shows the overlay; onComplete gets true once condition holds (the overlay stays up), or false
    // after the timer ran out and the overlay was hidden.
    void Show(std::function<bool()> condition, std::function<void(bool)> onComplete);
    void Hide();

    const engine::Tween& TimerTween() const { return _tweenLoading; }

private:
    engine::Tween _tweenLoading;
};
