#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/gma/GmaNativeAdsLoader.h"
#include "game/services/gma/GmaNativeView.h"

namespace Zelk::Service {

// A native-ad block of a screen: on its first frame it loads one native ad and fills its view
// with it; it is never reloaded.
class GmaNativeAds : public engine::Component {
public:
    engine::Ref<GmaNativeView> _nativeView;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    GmaNativeAdsLoader* Loader() const { return _nativeAdsLoader.get(); }

private:
    std::unique_ptr<GmaNativeAdsLoader> _nativeAdsLoader;
};

}  // namespace Zelk::Service
