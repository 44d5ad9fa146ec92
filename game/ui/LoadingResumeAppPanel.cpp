/*
 * Uses one tween as both the timer and the bar of the overlay. Show ends in one of two ways: the
 * condition holds and the tween is stopped, or the timer runs out and the overlay is hidden before
 * the caller is told.
 */
#include "game/ui/LoadingResumeAppPanel.h"

#include "engine/tween/Tweens.h"
#include "game/services/remoteconfig/RemoteConfigService.h"

using Zelk::Service::RCParameterKey;
using Zelk::Service::RemoteConfigService;

void LoadingResumeAppPanel::Start() {
    if (_objLoading) _objLoading->SetActive(false);
}

void LoadingResumeAppPanel::Show(std::function<bool()> condition, std::function<void(bool)> onComplete) {
    if (_objLoading) _objLoading->SetActive(true);
    _tweenLoading.Kill();
    const bool waitForCondition =
        RemoteConfigService::GetValueSafe<bool>(RCParameterKey::open_ad_resume_on_off);
    // Both tween callbacks share this holder, and whichever reports first empties it, so
    // onComplete runs at most once.
    auto report = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
    _tweenLoading = engine::Tweens::Value(
                        *this, 0.0f, kTimerEnd, waitForCondition ? kLongSeconds : kShortSeconds,
                        [this, waitForCondition, condition = std::move(condition), report](float value) {
                            if (_slider) _slider->SetValue(value / kTimerEnd);
                            // With the switch on, the condition is first asked three seconds in;
                            // with it off it is not asked at all, and the timer reports false
                            // after three seconds.
                            if (!waitForCondition || value < kAskFrom || !condition || !condition()) return;
                            _tweenLoading.Kill();
                            if (auto done = std::exchange(*report, nullptr)) done(true);
                        })
                        .SetUpdate(true)
                        .OnComplete([this, report] {
                            Hide();
                            if (auto done = std::exchange(*report, nullptr)) done(false);
                        });
    // Linear easing keeps the value equal to the elapsed seconds, which the asking threshold
    // relies on.
    if (waitForCondition) _tweenLoading.SetEase(engine::Ease::Linear);
}

void LoadingResumeAppPanel::Hide() {
    if (_objLoading) _objLoading->SetActive(false);
    _tweenLoading.Kill();
}
