/*
 * Keeps a single timer and counts down only while CanSpinFree is false.
 */
#include "game/battle/TimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void TimeManager::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    _instance = engine::Ref<TimeManager>(this);
    engine::DontDestroyOnLoad(GetGameObject());
}

void TimeManager::Start() {
    _timeCounterSpin = TimeWaitToFreeSpin;
    CanSpinFree = true;
    CanSpinByAds = false;
}

void TimeManager::LateUpdate() {
    if (CanSpinFree) {
        CanSpinByAds = false;
        return;
    }
    CanSpinByAds = true;
    _timeCounterSpin -= engine::Time::DeltaTime();
    // The counter is not refilled here: whoever clears CanSpinFree must also reset it, or the next
    // LateUpdate makes the spin free again.
    if (_timeCounterSpin <= 0) CanSpinFree = true;
}

void TimeManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}
