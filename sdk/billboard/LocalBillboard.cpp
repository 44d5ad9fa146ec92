/*
 * Plays the billboard platform with a running flag, a run counter and timed callbacks, noting
 * starts, stops and clicks in file_. A placement request is answered through StandInLayer, and the
 * fill arrives only if the run that accepted it is still the current one.
 */
#include "sdk/billboard/LocalBillboard.h"

#include "sdk/common/StandInLayer.h"

namespace sdk::billboard {

LocalBillboard::LocalBillboard(std::string eventsFile) : file_(std::move(eventsFile)) {}

LocalBillboard::~LocalBillboard() {
    *alive_ = false;
}

void LocalBillboard::Start(const LaunchData& launchData) {
    running_ = true;
    ++run_;
    launches_.push_back(launchData);
    engine::Json line;
    line["event"] = "start";
    line["sandbox"] = launchData.SandboxMode;
    line["consented"] = launchData.User.Consented;
    line["coppa"] = launchData.User.IsCOPPA;
    file_.Append(line);
}

void LocalBillboard::Stop() {
    if (!running_) return;
    running_ = false;
    ++stops_;
    engine::Json line;
    line["event"] = "stop";
    file_.Append(line);
}

void LocalBillboard::RequestPlacement(std::function<void()> onFilled) {
    if (!running_ || !onFilled) return;
    // The timer can fire after this object is gone, so the callback checks alive_ before it
    // touches a member. A request made in run 1 and followed by a stop and a new start finds run_
    // at 2 and is dropped.
    std::weak_ptr<bool> alive = alive_;
    StandInLayer::After(activationDelay_, [this, alive, run = run_, onFilled = std::move(onFilled)] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (running_ && run == run_) onFilled();
    });
}

void LocalBillboard::ReportClick(const std::string& placementName) {
    clicks_.push_back(placementName);
    engine::Json line;
    line["event"] = "click";
    line["placement"] = placementName;
    file_.Append(line);
}

}  // namespace sdk::billboard
