#pragma once

#include <string>

#include "game/services/ads/IaaFormatType.h"

namespace Zelk::Service {

// One network's enabled formats and unit ids in the ads configuration.
struct IaaUnitID {
    IaaFormatType IaaFormats = IaaFormatType::None;
    std::string AppID;
    std::string InterstitialUnitID;
    std::string RewardUnitID;
    std::string BannerUnitID;
    std::string MRecUnitID;
    std::string AoaUnitID;
};

}  // namespace Zelk::Service
