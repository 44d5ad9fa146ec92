#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "sdk/adnetwork/AdNetworkFormat.h"
#include "sdk/adnetwork/FullScreenAd.h"

namespace sdk {
class SimulatedFullScreenAd;
}

namespace sdk::adnetwork {

class LocalAdNetwork;

// Plays one full-screen ad of the local network as its script says, on the stand-in layer's overlay
// (showing the unit id: this network gets no placement). Events come through the main-thread queue
// and stop once the ad is destroyed or gone; a second show fails.
class LocalAdPresenter {
public:
    LocalAdPresenter(LocalAdNetwork& network, AdNetworkFormat format);
    ~LocalAdPresenter();
    LocalAdPresenter(const LocalAdPresenter&) = delete;
    LocalAdPresenter& operator=(const LocalAdPresenter&) = delete;

    void Present(FullScreenAd& ad, std::function<void(const Reward&)> onReward);
    // Takes the overlay away without an event.
    void Close();

private:
    // Runs raise on the main thread after seconds of real time, while the ad stands undestroyed.
    void Later(double seconds, FullScreenAd& ad, std::function<void()> raise);

    LocalAdNetwork& network_;
    std::weak_ptr<bool> networkAlive_;
    AdNetworkFormat format_;
    bool shown_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<engine::Ref<SimulatedFullScreenAd>> overlay_ =
        std::make_shared<engine::Ref<SimulatedFullScreenAd>>();
};

}  // namespace sdk::adnetwork
