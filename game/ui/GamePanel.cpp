#include "game/ui/GamePanel.h"

#include "game/services/ads/AdsService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"

void GamePanel::SetActiveNativeAds(bool isActiveT, bool isActiveB) {
    const bool allowed =
        !Zelk::Service::AdsService::IsDebugMode() && Zelk::Service::RemoteConfigService::GetValueSafe<bool>(
                                                         Zelk::Service::RCParameterKey::native_ad_on_off);
    if (_objNativeAdsTop) _objNativeAdsTop->SetActive(isActiveT && allowed);
    if (_objNativeAdsBottom) _objNativeAdsBottom->SetActive(isActiveB && allowed);
}
