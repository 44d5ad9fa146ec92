#pragma once

#include <functional>
#include <string>

#include "sdk/adnetwork/AdNetworkTypes.h"
#include "sdk/adnetwork/AdValue.h"
#include "sdk/adnetwork/ResponseInfo.h"
#include "sdk/common/SdkEvent.h"

namespace sdk::adnetwork {

// A loaded full-screen ad of the second network; shown once. Its events reach their listeners on the
// main thread; a destroyed ad raises none and has no response information.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<const AdError&> OnAdFullScreenContentFailed;
    SdkEvent<> OnAdClicked;
    SdkEvent<const AdValue&> OnAdPaid;

    const std::string& GetAdUnitID() const { return unitId_; }
    const ResponseInfo* GetResponseInfo() const { return destroyed_ ? nullptr : &responseInfo_; }
    virtual void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    FullScreenAd(std::string unitId, ResponseInfo responseInfo)
        : unitId_(std::move(unitId)), responseInfo_(std::move(responseInfo)) {}
    // Puts the ad on screen; onReward (rewarded ads only) comes before the ad is closed.
    virtual void Present(std::function<void(const Reward&)> onReward) = 0;

private:
    std::string unitId_;
    ResponseInfo responseInfo_;
    bool destroyed_ = false;
};

class AppOpenAd : public FullScreenAd {
public:
    void Show() { Present(nullptr); }

protected:
    using FullScreenAd::FullScreenAd;
};

class InterstitialAd : public FullScreenAd {
public:
    void Show() { Present(nullptr); }

protected:
    using FullScreenAd::FullScreenAd;
};

class RewardedAd : public FullScreenAd {
public:
    void Show(std::function<void(const Reward&)> onReward) { Present(std::move(onReward)); }

protected:
    using FullScreenAd::FullScreenAd;
};

}  // namespace sdk::adnetwork
