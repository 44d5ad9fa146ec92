/*
 * Turns registered scene objects into click areas of a native ad and leads a click to the
 * advertiser page and the loader's callbacks. The callbacks hold the ad weakly, so it must be
 * owned by a shared_ptr, and clicks do nothing once it is released.
 */
#include "sdk/adnetwork/LocalNativeAd.h"

#include "engine/core/GameObject.h"
#include "sdk/adnetwork/NativeAdClickArea.h"
#include "sdk/adnetwork/SimulatedAdvertiserPage.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::adnetwork {

LocalNativeAd::LocalNativeAd(NativeContent content, ResponseInfo info, AdValue paid, Links links)
    : content_(std::move(content)), info_(std::move(info)), paid_(paid), links_(std::move(links)) {}

LocalNativeAd::~LocalNativeAd() = default;

int LocalNativeAd::RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects) {
    int taken = 0;
    for (engine::GameObject* object : objects) taken += Register(object) ? 1 : 0;
    return taken;
}

bool LocalNativeAd::Register(engine::GameObject* object) {
    if (!object) return false;
    // An area already on the object is reused, so registering again replaces its handler instead
    // of stacking a second one.
    auto* area = object->GetComponent<NativeAdClickArea>();
    if (!area) area = object->AddComponent<NativeAdClickArea>();
    std::weak_ptr<LocalNativeAd> self = weak_from_this();
    area->onClick = [self] {
        if (auto ad = self.lock()) ad->Click();
    };
    // Each accepted object raises the count, but only the first schedules the paid event.
    if (impressions_++ == 0) {
        StandInLayer::After(0, [self] {
            if (auto ad = self.lock()) ad->OnPaidEvent.Invoke(ad->paid_);
        });
    }
    return true;
}

void LocalNativeAd::Click() {
    // While a page is up, a further click is neither opened nor reported.
    if (SimulatedAdvertiserPage::Current()) return;
    std::weak_ptr<LocalNativeAd> self = weak_from_this();
    SimulatedAdvertiserPage::Open(content_.Advertiser, [self] {
        if (auto ad = self.lock(); ad && ad->links_.onClosed) ad->links_.onClosed();
    });
    if (links_.onClicked) links_.onClicked();
}

}  // namespace sdk::adnetwork
