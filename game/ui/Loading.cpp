/*
 * Runs the start-up as a chain in which the end of each step starts the next: a short wait, the
 * background load, a fill to 0.9, the app-open decision, a fill to 1 and the scene's activation.
 * The loaded scene is held back until the last fill completes, so every branch has to reach
 * ActionDoneShowAoa or the player stays on this screen.
 */
#include "game/ui/Loading.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/battle/SoundManager.h"
#include "game/services/ads/AdsService.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"

using Zelk::Service::AdsService;
using Zelk::Service::RCParameterKey;
using Zelk::Service::RemoteConfigService;
using Zelk::Service::VariableDefineService;

void Loading::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    _timeForLoading = kFirstStretchSeconds;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(true);
    StartCoroutine(LoadSceneRoutine(kGameScene, kFirstStretchSeconds));
}

void Loading::LoadScene(const std::string& id, float time) {
    StartCoroutine(LoadSceneRoutine(id, time));
}

// The id is taken by value because the routine goes on after a wait, when the caller's string may
// be gone.
engine::Routine Loading::LoadSceneRoutine(std::string id, float time) {
    co_await engine::WaitForSeconds{kSettleSeconds};
    _async = engine::SceneManager::LoadSceneAsync(id);
    if (_async) _async->SetAllowSceneActivation(false);
    // The bar follows the given time, not the load's real progress.
    FillBar(kLoadedBarValue, time, [this] { ShowAoa(); });
}

void Loading::FillBar(float end, float seconds, std::function<void()> done) {
    // Starts from the bar's present value, so the second fill goes on from 0.9 instead of from the
    // beginning.
    _barTween = engine::Tweens::Value(*this, BarValue(), end, seconds, [this](float value) {
                    if (_slider)
                        _slider->SetValue(value);
                    else
                        _barValue = value;
                    UpdateImgPosition();
                }).OnComplete(std::move(done));
}

void Loading::UpdateImgPosition() {
    if (!img) return;
    // With the default ends, a value of 0.5 puts the marker at x 0 and 0.9 puts it at 276.
    const float t = std::clamp(BarValue(), 0.0f, 1.0f);
    img->SetAnchoredPosition(
        {startPos.x + (endPos.x - startPos.x) * t, startPos.y + (endPos.y - startPos.y) * t});
}

void Loading::ShowAoa() {
    // This start-up is counted before the test: from a stored 0 and a required count of 2, the
    // first start shows no ad and the second asks for one.
    const int count = VariableDefineService::OpenAdsStartUpCount() + 1;
    VariableDefineService::SetOpenAdsStartUpCount(count);
    // Safe reads: a missing or mistyped parameter must not hold the bar at 0.9 for good.
    if (RemoteConfigService::GetValueSafe<bool>(RCParameterKey::open_ad_startup_on_off) &&
        count >= RemoteConfigService::GetValueSafe<int>(RCParameterKey::open_ad_startup_count)) {
        // The ad's callback is not tied to this screen's life.
        AdsService::Instance()->ShowAppOpen([loading = engine::Ref<Loading>(this)](bool) {
            // Set ahead of the life check, so it takes effect even when this screen is gone.
            AdsService::CanShowAoaResume = true;
            if (loading) loading->ActionDoneShowAoa();
        });
        return;
    }
    ActionDoneShowAoa();
}

void Loading::ActionDoneShowAoa() {
    FillBar(1, kFinishSeconds, [this] {
        if (_async) _async->SetAllowSceneActivation(true);
    });
}
