#pragma once

#include <string>

namespace sdk::platform {

// A handle to an object on the platform's side of the bridge: its class and, for an intent, the
// action it was made with.
struct JavaObject {
    std::string ClassName;
    std::string Action;
};

}  // namespace sdk::platform
