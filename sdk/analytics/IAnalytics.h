#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/analytics/DependencyStatus.h"
#include "sdk/analytics/Parameter.h"

namespace sdk::analytics {

// The analytics platform as the game calls it. Completions may arrive on any thread; callers move
// them to the main thread before touching game state.
class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // Creates (once) and returns the platform's default app; called after a successful check.
    virtual void GetDefaultApp() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace sdk::analytics
