#pragma once

#include <optional>
#include <string>

namespace sdk::adnetwork {

// What the second ad network tells about the adapter that served an ad.
struct AdapterResponseInfo {
    std::string AdapterClassName;
    std::optional<std::string> AdSourceName;
    std::optional<std::string> AdSourceInstanceName;
};

}  // namespace sdk::adnetwork
