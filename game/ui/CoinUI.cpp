/*
 * Shows the coin balance and animates its changes, by counting the label or by flying coin icons
 * to a target. A flight has two stages: the icons burst out around the start position, then after
 * a delay FlyCoins sends them off one after another. Each arrival counts the label on by its share
 * through UpdateCoinWithTextAnimation. The label alone is changed here; the balance comes in as
 * arguments.
 */
#include "game/ui/CoinUI.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/SoundManager.h"

namespace {

int ClampToInt(std::int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

}  // namespace

void CoinUI::SetLabel(int value) {
    if (_tmpCoin) _tmpCoin->SetText(std::to_string(value));
}

void CoinUI::UpdateCoinWithTextAnimation(int oldValue, int newValue, float duration) {
    // Killed even when the new value is set at once, or a count still running would overwrite it.
    _tweenTextCoin.Kill();
    if (duration <= 0) {
        SetLabel(newValue);
        return;
    }
    SetLabel(oldValue);
    _tweenTextCoin =
        engine::Tweens::Value(*this, oldValue, newValue, duration, [this](int value) { SetLabel(value); });
}

void CoinUI::UpdateCoinWithFlyAnimation(int oldValue, int newValue, engine::Vector3 positionStart,
                                        std::function<void()> onComplete) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXCoinFly();
    if (_coinParent) _coinParent->SetPosition(positionStart);

    std::vector<engine::RectTransform*> icons;
    for (const auto& icon : _transCoins)
        if (icon) icons.push_back(icon.Get());
    for (engine::RectTransform* icon : icons) {
        // Ends tweens left from an earlier flight, which would otherwise pull the icon away from
        // the reset below.
        engine::DOKill(icon);
        icon->SetAnchoredPosition({1, 1});
        icon->SetLocalScale({0, 0, 0});
        icon->GetGameObject()->SetActive(true);
        const engine::Vector2 burst{static_cast<float>(engine::Random::Range(-kBurstRange, kBurstRange)),
                                    static_cast<float>(engine::Random::Range(-kBurstRange, kBurstRange))};
        engine::DOAnchorPos(icon, burst, kBurstSeconds).SetEase(engine::Ease::OutBack).SetOwner(*this);
        engine::DOScale(icon, kBurstScale, kBurstSeconds).SetOwner(*this);
    }

    const auto count = static_cast<int>(icons.size());
    // With no icons nothing would ever arrive to move the label, so it is set directly.
    if (count == 0) {
        UpdateCoinWithTextAnimation(oldValue, newValue, 0);
    } else {
        engine::DelayedCall::After(
            *this, kFlightDelay, [this, oldValue, newValue] { FlyCoins(oldValue, newValue); },
            engine::TimeBase::Real);
    }
    // Runs on a timer of its own, not on the last arrival. The wait grows by one stagger per icon
    // and is just kCompleteDelay when there are none.
    if (onComplete)
        engine::DelayedCall::After(*this, static_cast<double>(count) * kFlightStagger + kCompleteDelay,
                                   std::move(onComplete), engine::TimeBase::Real);
}

void CoinUI::FlyCoins(int oldValue, int newValue) {
    std::vector<engine::RectTransform*> icons;
    // Collected again, because icons may have been destroyed during the delay; if none are left,
    // the label jumps to the new value.
    for (const auto& icon : _transCoins)
        if (icon) icons.push_back(icon.Get());
    if (icons.empty()) {
        UpdateCoinWithTextAnimation(oldValue, newValue, 0);
        return;
    }
    // Each arrival counts one share; the last one takes the remainder too, so the label ends on the
    // saved balance, counting down when the balance fell.
    const std::int64_t change = std::int64_t{newValue} - oldValue;
    // Whole division, with the difference taken in 64 bits so that distant values cannot overflow.
    // From 100 to 93 with 3 icons the share is 2 and the label goes 100, 98, 96, 93. With fewer
    // coins than icons the share is 0 and only the last arrival changes the label.
    const std::int64_t share = std::llabs(change) / static_cast<std::int64_t>(icons.size());
    const std::int64_t sign = change < 0 ? -1 : 1;
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::RectTransform* icon = icons[i];
        // Without a target the icon stays where it is, but its tween still completes and counts
        // its share.
        const engine::Vector3 end = _target ? _target->GetPosition() : icon->GetPosition();
        const int from = ClampToInt(oldValue + sign * share * static_cast<std::int64_t>(i));
        const int to = i + 1 == icons.size()
                           ? newValue
                           : ClampToInt(oldValue + sign * share * static_cast<std::int64_t>(i + 1));
        // The icon may be destroyed in flight; the label must be counted on even then.
        engine::Ref<engine::RectTransform> iconRef(icon);
        engine::DOMove(icon, end, kFlightSeconds)
            .SetDelay(kFlightStagger * static_cast<float>(i))
            .SetEase(engine::Ease::InBack)
            .SetOwner(*this)
            .OnComplete([this, iconRef, from, to] {
                if (iconRef) iconRef->GetGameObject()->SetActive(false);
                // Each arrival cuts off the count before it and starts from its own value, so an
                // unfinished step never shifts the later ones.
                UpdateCoinWithTextAnimation(from, to, kStepCountSeconds);
            });
    }
}
