/*
 * Answers the full-screen requests without showing anything. Each show method runs the callback
 * with true before it returns, ignoring the placement, so a caller must have its own state ready
 * before the call.
 */
#include "game/services/ads/DefaultMediation.h"

namespace Zelk::Service {
namespace {
// An empty callback is allowed; calling an empty std::function would throw.
void Succeed(const AdCallback& onSuccess) {
    if (onSuccess) onSuccess(true);
}
}  // namespace

void DefaultMediation::ShowInterstitialAd(AdCallback onSuccess, const std::string&) {
    Succeed(onSuccess);
}
void DefaultMediation::ShowInterstitialImageAd(AdCallback onSuccess, const std::string&) {
    Succeed(onSuccess);
}
void DefaultMediation::ShowInterstitialNativeAd(AdCallback onSuccess, const std::string&) {
    Succeed(onSuccess);
}
void DefaultMediation::ShowRewardAd(AdCallback onSuccess, const std::string&) {
    Succeed(onSuccess);
}
void DefaultMediation::ShowAppOpenAd(AdCallback onSuccess, const std::string&) {
    Succeed(onSuccess);
}

}  // namespace Zelk::Service
