#pragma once

#include <string>

#include "sdk/admediation/AdInfo.h"
#include "sdk/admediation/ErrorInfo.h"
#include "sdk/common/SdkEvent.h"

namespace sdk::admediation {

// The global events of a banner or MREC, each with the ad unit id; raised on the main thread. The
// platform refreshes a created view by itself, so these come again with every refresh.
struct ViewAdEvents {
    SdkEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
    SdkEvent<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    SdkEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

}  // namespace sdk::admediation
