#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/services/ads/AdsService.h"

// What the popups over the home screen share: the click sound, the home screen's native slot and coin
// display, and ads whose answers reach the popup only while it lives (a scene load destroys it).
class HomePopupCalls {
public:
    static void PlayButtonSound();
    static void SetHomeNativeObj(bool isActive);
    // Coins up by amount, clamped to the int range.
    static void AddCoins(int amount);
    static void UpdateHomeCoinText();

    // A rewarded ad for the owner. While it is pending, owner.*waiting is set and the owner should
    // ignore further presses; a success runs onSuccess on the owner if it still lives. Without an ads
    // facade nothing is ready: no ad, no reward.
    template <typename T>
    static void AskReward(T& owner, bool T::*waiting, const std::string& placement,
                          std::function<void(T&)> onSuccess);
    // A close-popup interstitial; then runs on the owner, if it still lives, whatever the result.
    template <typename T>
    static void AskInterstitial(T& owner, const std::string& placement, std::function<void(T&)> then);
};

template <typename T>
void HomePopupCalls::AskReward(T& owner, bool T::*waiting, const std::string& placement,
                               std::function<void(T&)> onSuccess) {
    Zelk::Service::AdsService* ads = Zelk::Service::AdsService::Instance();
    if (!ads) return;
    owner.*waiting = true;
    engine::Ref<T> self(&owner);
    ads->ShowReward(
        [self, waiting, onSuccess = std::move(onSuccess)](bool success) {
            T* live = self.Get();
            if (!live) return;
            live->*waiting = false;
            if (success && onSuccess) onSuccess(*live);
        },
        placement);
}

template <typename T>
void HomePopupCalls::AskInterstitial(T& owner, const std::string& placement, std::function<void(T&)> then) {
    engine::Ref<T> self(&owner);
    auto afterAd = [self, then = std::move(then)](bool) {
        if (T* live = self.Get())
            if (then) then(*live);
    };
    if (Zelk::Service::AdsService* ads = Zelk::Service::AdsService::Instance())
        ads->ShowInterstitial(afterAd, placement, Zelk::Service::InterstitialPosition::ClosePopup, false);
    else
        afterAd(false);
}
