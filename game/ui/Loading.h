#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/framework/singleton/Singleton.h"

// The loading screen of the first scene: loads the scene "Game" in the background while its bar
// fills, counts the start-up, may show the start-up app-open ad, and lets "Game" replace it once
// the bar is full. Everything runs on game time, so it waits while the services hold time at 0.
class Loading : public com::zelk::pattern::singleton::Singleton<Loading> {
public:
    static constexpr const char* kGameScene = "Game";
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kFirstStretchSeconds = 10;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kLoadedBarValue = 0.9f;
    static constexpr float kFinishSeconds = 1;

    // Set in the scene.
    engine::Ref<engine::Slider> _slider;
    float _timeForLoading = 0;
    engine::Ref<engine::RectTransform> img;
    engine::Vector3 startPos{-345, 100, 0};
    engine::Vector3 endPos{345, 100, 0};

    void Start() override;
    // Loads the scene id with a first stretch of time seconds.
    void LoadScene(const std::string& id, float time);
    void UpdateImgPosition();
    void ShowAoa();
    void ActionDoneShowAoa();

    const std::shared_ptr<engine::AsyncOperation>& Async() const { return _async; }

private:
    engine::Routine LoadSceneRoutine(std::string id, float time);
    // The bar's value to end over seconds, the marker following; then done.
    void FillBar(float end, float seconds, std::function<void()> done);
    float BarValue() const { return _slider ? _slider->GetValue() : _barValue; }

    std::shared_ptr<engine::AsyncOperation> _async;
    engine::Tween _barTween;
    float _barValue = 0;  // the bar's value when the scene has no slider
};
