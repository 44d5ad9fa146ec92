#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/adnetwork/AdapterResponseInfo.h"

namespace sdk::adnetwork {

// The second ad network's response information of one loaded ad.
struct ResponseInfo {
    std::string ResponseId;
    std::optional<AdapterResponseInfo> LoadedAdapterResponseInfo;
    std::map<std::string, std::string> ResponseExtras;
};

}  // namespace sdk::adnetwork
