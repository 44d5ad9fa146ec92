#pragma once

#include <string>

#include "game/services/ads/IaaUnitID.h"

namespace Zelk::Service {

// The second network's record; its unit ids come from remote parameters, so only IaaFormats is read.
struct IaaGmaUnitID : IaaUnitID {
    std::string InterstitialImageUnitID;
    std::string NativeUnitID;
    std::string NativeInterstitialUnitID;
    std::string InterstitialAoaUnitID;
    std::string ImmersiveUnitID;
};

}  // namespace Zelk::Service
