#pragma once

#include <memory>
#include <string>

#include "sdk/adnetwork/AdLoader.h"

namespace sdk::adnetwork {

class LocalAdNetwork;

// A native-ad loader of the local network: each load answers as the network's native script says.
class LocalAdLoader : public AdLoader, public std::enable_shared_from_this<LocalAdLoader> {
public:
    LocalAdLoader(LocalAdNetwork& network, std::string unitId);

    const std::string& AdUnitId() const override { return unitId_; }
    void LoadAd(const AdRequest& request) override;

private:
    // Raises on the main thread after seconds of real time, while this loader and its network stand.
    void Later(double seconds, std::function<void(LocalAdLoader&)> raise);

    LocalAdNetwork& network_;
    std::weak_ptr<bool> networkAlive_;
    std::string unitId_;
};

}  // namespace sdk::adnetwork
