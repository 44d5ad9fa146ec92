#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/billboard/IBillboard.h"
#include "sdk/common/JsonLinesFile.h"

namespace sdk::billboard {

// The billboard platform on this machine: a placement is filled with a picture labelled simulated
// ActivationDelay seconds of real time after it asks (the platform running); each start's launch
// data (without the API key) and each click are kept in memory and appended to a file when a path
// is given. Main thread only.
class LocalBillboard : public IBillboard {
public:
    static constexpr const char* kDefaultFileName = "billboard_events.jsonl";
    static constexpr double kDefaultActivationDelay = 2.0;

    explicit LocalBillboard(std::string eventsFile = "");
    ~LocalBillboard() override;

    void Start(const LaunchData& launchData) override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    void RequestPlacement(std::function<void()> onFilled) override;
    void ReportClick(const std::string& placementName) override;

    void SetActivationDelay(double seconds) { activationDelay_ = seconds; }
    const std::vector<LaunchData>& Launches() const { return launches_; }
    const std::vector<std::string>& Clicks() const { return clicks_; }
    int Stops() const { return stops_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    JsonLinesFile file_;
    bool running_ = false;
    int run_ = 0;  // which start a fill belongs to: a stop drops the fills under way
    double activationDelay_ = kDefaultActivationDelay;
    std::vector<LaunchData> launches_;
    std::vector<std::string> clicks_;
    int stops_ = 0;
};

}  // namespace sdk::billboard
