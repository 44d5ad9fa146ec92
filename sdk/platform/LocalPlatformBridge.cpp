/*
 * Imitates the phone's side with plain class-and-text handles. One mutex guards both the recorded
 * actions and the availability flag.
 */
#include "sdk/platform/LocalPlatformBridge.h"

#include "sdk/common/SdkError.h"

namespace sdk::platform {

JavaObject LocalPlatformBridge::CurrentActivity() {
    return {"android.app.Activity", ""};
}

JavaObject LocalPlatformBridge::NewObject(const std::string& className, const std::string& argument) {
    return {className, argument};
}

void LocalPlatformBridge::Call(const JavaObject&, const std::string& method, const JavaObject& argument) {
    std::lock_guard lock(mutex_);
    // Recorded before the availability check, so a start that throws still appears in
    // StartedActions. Other methods are not recorded, yet they throw too.
    if (method == "startActivity") started_.push_back(argument.Action);
    if (!available_) throw SdkError("not available");
}

void LocalPlatformBridge::SetAvailable(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
}

std::vector<std::string> LocalPlatformBridge::StartedActions() const {
    std::lock_guard lock(mutex_);
    return started_;
}

}  // namespace sdk::platform
