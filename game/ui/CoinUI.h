#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A coin counter: a label that counts to a new balance, and a flight of coin icons from where a
// reward was won into the counter. Everything it schedules belongs to it and dies with its screen.
class CoinUI : public engine::Component {
public:
    static constexpr float kBurstSeconds = 0.25f;
    static constexpr float kBurstScale = 1.1f;
    static constexpr int kBurstRange = 100;
    static constexpr float kFlightDelay = 0.5f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightStagger = 0.2f;
    static constexpr float kStepCountSeconds = 0.35f;
    static constexpr float kCompleteDelay = 1.2f;

    // Set in the scene.
    engine::Ref<engine::Text> _tmpCoin;
    // Their number sets the reward's steps.
    std::vector<engine::Ref<engine::RectTransform>> _transCoins;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _coinParent;

    bool WantsFrameCallbacks() const override { return false; }

    // Shows oldValue, then counts to newValue over duration seconds of game time; a duration of 0 or
    // less shows newValue at once.
    void UpdateCoinWithTextAnimation(int oldValue, int newValue, float duration);
    // The coins burst out at positionStart (world), then fly one after another into the counter, each
    // arrival counting one share of the change; the last one ends at newValue. onComplete (may be
    // empty) runs n x 0.2 + 1.2 s of real time later, n being the number of icons. Without icons the
    // label shows newValue at once.
    void UpdateCoinWithFlyAnimation(int oldValue, int newValue, engine::Vector3 positionStart,
                                    std::function<void()> onComplete);

    // The running count (tests).
    const engine::Tween& CountTween() const { return _tweenTextCoin; }

private:
    void SetLabel(int value);
    void FlyCoins(int oldValue, int newValue);

    engine::Tween _tweenTextCoin;
};
