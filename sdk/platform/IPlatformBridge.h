#pragma once

#include <string>

#include "sdk/platform/JavaObject.h"

namespace sdk::platform {

// The bridge to the phone's platform: the current activity, an object made by its class's
// constructor with one text argument, and a method called on an object with one object argument.
// Any call may throw.
class IPlatformBridge {
public:
    virtual ~IPlatformBridge() = default;
    virtual JavaObject CurrentActivity() = 0;
    virtual JavaObject NewObject(const std::string& className, const std::string& argument) = 0;
    virtual void Call(const JavaObject& target, const std::string& method, const JavaObject& argument) = 0;
};

}  // namespace sdk::platform
