#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sdk/platform/IPlatformBridge.h"

namespace sdk::platform {

// The bridge on this machine, where there is no phone: it records the action of every activity asked
// for and then throws SdkError "not available". Tests may let it succeed instead.
class LocalPlatformBridge : public IPlatformBridge {
public:
    JavaObject CurrentActivity() override;
    JavaObject NewObject(const std::string& className, const std::string& argument) override;
    void Call(const JavaObject& target, const std::string& method, const JavaObject& argument) override;

    void SetAvailable(bool available);
    // The actions of the activities asked for, in order.
    std::vector<std::string> StartedActions() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> started_;
    bool available_ = false;
};

}  // namespace sdk::platform
