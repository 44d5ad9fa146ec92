#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The free-spin timer of the lucky spin, one object for the whole run. The home screen reads it for its
// spin badge and countdown; the counting comes with the lucky spin's own work.
class TimeManager : public engine::Component {
public:
    static constexpr float TimeWaitToFreeSpin = 600.0f;

    // The live timer, or none.
    static TimeManager* Instance() { return _instance.Get(); }

    bool CanSpinFree = true;
    bool CanSpinByAds = false;
    // Seconds left until the next free spin.
    float TimeCounterSpin() const { return _timeCounterSpin; }

    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TimeManager> _instance;
    float _timeCounterSpin = 0.0f;
};
