#pragma once

#include <functional>
#include <string>

#include "sdk/billboard/LaunchData.h"

namespace sdk::billboard {

// The in-game billboard platform as the game and its placements call it, from the main thread.
class IBillboard {
public:
    virtual ~IBillboard() = default;

    virtual void Start(const LaunchData& launchData) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // A placement asks to be filled while the platform runs; onFilled comes later on the main
    // thread, and never once the platform has stopped.
    virtual void RequestPlacement(std::function<void()> onFilled) = 0;
    // A shown placement was clicked.
    virtual void ReportClick(const std::string& placementName) = 0;
};

}  // namespace sdk::billboard
