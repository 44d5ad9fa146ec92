#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The free-spin timer of the lucky spin, one object for the whole run: the first one made is kept
// across scene loads and every later copy destroys its object. The home screen reads it for its spin
// badge and countdown. Free at the start of every run; nothing of it is saved.
class TimeManager : public engine::Component {
public:
    static constexpr float TimeWaitToFreeSpin = 600.0f;

    // The live timer, or none.
    static TimeManager* Instance() { return _instance.Get(); }

    bool CanSpinFree = true;
    bool CanSpinByAds = false;
    // Seconds left until the next free spin; at or below 0 once it has run out.
    float TimeCounterSpin() const { return _timeCounterSpin; }
    void SetTimeCounterSpin(float seconds) { _timeCounterSpin = seconds; }
    void ResetTimeCounter() { _timeCounterSpin = TimeWaitToFreeSpin; }

    void Awake() override;
    void Start() override;
    // Counts down on game time while a spin is not free; after the frame's Update, so a spin started
    // in this frame is read with its full wait by the screens of the same frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TimeManager> _instance;
    float _timeCounterSpin = TimeWaitToFreeSpin;
};
