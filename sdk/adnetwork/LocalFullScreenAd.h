#pragma once

#include <string>

#include "sdk/adnetwork/LocalAdPresenter.h"

namespace sdk::adnetwork {

// A full-screen ad of the local network: AppOpenAd, InterstitialAd or RewardedAd played by a
// LocalAdPresenter.
template <typename Base>
class LocalFullScreenAd final : public Base {
public:
    LocalFullScreenAd(LocalAdNetwork& network, AdNetworkFormat format, std::string unitId, ResponseInfo info)
        : Base(std::move(unitId), std::move(info)), presenter_(network, format) {}

    void Destroy() override {
        Base::Destroy();
        presenter_.Close();
    }

protected:
    void Present(std::function<void(const Reward&)> onReward) override {
        presenter_.Present(*this, std::move(onReward));
    }

private:
    LocalAdPresenter presenter_;
};

}  // namespace sdk::adnetwork
