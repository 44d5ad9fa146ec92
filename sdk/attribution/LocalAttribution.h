#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/attribution/IAttribution.h"
#include "sdk/common/JsonLinesFile.h"

namespace sdk::attribution {

// One call the platform received: an in-app event, or an ad-revenue record with its parameters.
struct RecordedCall {
    std::string EventName;                 // empty for a revenue record
    std::optional<AdRevenueData> Revenue;  // set for a revenue record
    TextParameters Parameters;
    bool operator==(const RecordedCall&) const = default;
};

// The attribution platform on this machine: calls are kept in memory and appended as JSON lines to
// a file (when a path is given); nothing leaves the machine.
class LocalAttribution : public IAttribution {
  public:
    static constexpr const char* kDefaultFileName = "attribution_events.jsonl";

    explicit LocalAttribution(std::string eventsFile = "");

    void SendEvent(const std::string& name, const TextParameters& values) override;
    void LogAdRevenue(const AdRevenueData& revenue, const TextParameters& additionalParameters) override;

    // Scripting: while set, every call throws SdkError and records nothing.
    void SetFailCalls(bool fail);
    std::vector<RecordedCall> Calls() const;
    void ClearCalls();
    const std::string& EventsFile() const { return file_.Path(); }

  private:
    mutable std::mutex mutex_;
    JsonLinesFile file_;
    std::vector<RecordedCall> calls_;
    bool failCalls_ = false;
};

}  // namespace sdk::attribution
