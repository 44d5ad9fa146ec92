#pragma once

#include <string>

#include "sdk/admediation/AdInfo.h"
#include "sdk/admediation/ErrorInfo.h"
#include "sdk/admediation/Reward.h"
#include "sdk/common/SdkEvent.h"

namespace sdk::admediation {

// The global events of one full-screen format, each with the ad unit id; raised on the main thread.
struct FullScreenAdEvents {
    SdkEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
    SdkEvent<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    SdkEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    SdkEvent<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    SdkEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
    SdkEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
    SdkEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    // Rewarded ads only, before the ad is hidden.
    SdkEvent<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
};

}  // namespace sdk::admediation
