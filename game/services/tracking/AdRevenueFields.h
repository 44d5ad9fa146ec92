#pragma once

#include <cstdint>
#include <string>

#include "game/services/ads/IaaFormatType.h"
#include "sdk/adnetwork/ResponseInfo.h"

namespace Zelk::Service {

// The fields both trackers derive from a revenue report of the second ad network.
class AdRevenueFields {
  public:
    // Every report says US dollars, whatever the network reports.
    static constexpr const char* kCurrency = "USD";

    // The ad source instance name of the adapter that loaded the ad; empty when any of it is missing.
    static std::string AdSourceOf(const sdk::adnetwork::ResponseInfo* info);
    // The response extras' "mediation_group_name"; empty when missing.
    static std::string MediationGroupOf(const sdk::adnetwork::ResponseInfo* info);
    // The format's name in lower case ("interstitial", "reward", "aoa", "native").
    static std::string FormatNameOf(IaaFormatType format);
    // Millionths of the currency unit as the unit.
    static double Revenue(int64_t micros) { return static_cast<double>(micros) / 1000000.0; }
};

}  // namespace Zelk::Service
