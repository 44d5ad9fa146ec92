/*
 * Requests one native ad and passes it to the screen's view when it arrives, doing nothing if no
 * view is set.
 */
#include "game/services/gma/GmaNativeAds.h"

namespace Zelk::Service {

void GmaNativeAds::Start() {
    _nativeAdsLoader = std::make_unique<GmaNativeAdsLoader>();
    // Must precede the request, which picks the unit id by format.
    _nativeAdsLoader->SetNativeFormat(IaaFormatType::Native);
    _nativeAdsLoader->RequestNativeAds();
    // The network answers in a later frame.
    _nativeAdsLoader->OnNativeLoaded = [this](const GmaNativeAdsLoader::NativeAdPtr& ad) {
        if (GmaNativeView* view = _nativeView.Get()) view->ShowNative(ad);
    };
}

}  // namespace Zelk::Service
