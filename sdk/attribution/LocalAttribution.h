#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/attribution/IAttribution.h"
#include "sdk/common/JsonLinesFile.h"
#include "sdk/consent/ConsentAnswer.h"

namespace sdk::attribution {

// One call the platform received: an in-app event, or an ad-revenue record with its parameters.
struct RecordedCall {
    std::string EventName;                 // empty for a revenue record
    std::optional<AdRevenueData> Revenue;  // set for a revenue record
    TextParameters Parameters;
    bool operator==(const RecordedCall&) const = default;
};

// The attribution platform on this machine: calls are kept in memory and appended as JSON lines to
// a file (when a path is given); nothing leaves the machine. Its start reads the consent answer and
// marks every record with it; only after an acceptance does a record carry the device id. The
// install's conversion data is scripted, or read from a file (its text as it stands), and delivered
// on the main thread after the start to the listener given to Init; without any the failure
// callback comes.
class LocalAttribution : public IAttribution {
  public:
    static constexpr const char* kDefaultFileName = "attribution_events.jsonl";
    static constexpr const char* kConversionFileName = "conversion_data.json";
    static constexpr const char* kDeviceId = "local-device-5b81e2";
    static constexpr const char* kNoConversionData = "No conversion data (simulated).";

    explicit LocalAttribution(std::string eventsFile = "", std::string conversionFile = "");

    void SendEvent(const std::string& name, const TextParameters& values) override;
    void LogAdRevenue(const AdRevenueData& revenue, const TextParameters& additionalParameters) override;
    void SetDebug(bool debug) override;
    void Init(const std::string& devKey, const std::string& appId,
              std::shared_ptr<IConversionListener> listener) override;
    void Start() override;
    void Log(const std::string& method, const std::string& text) override;
    std::map<std::string, engine::Json> CallbackStringToDictionary(const std::string& text) override;

    // Scripting: the conversion text delivered after the start (set: it wins over the file).
    void SetConversionData(std::string text);
    bool IsDebug() const { return debug_; }
    bool IsStarted() const { return started_; }
    const std::string& AppId() const { return appId_; }
    bool HasDevKey() const { return !devKey_.empty(); }
    bool HasListener() const { return listener_ != nullptr; }
    consent::ConsentAnswer StartConsent() const { return consent_; }
    // The platform's logging calls, as "method: text".
    std::vector<std::string> Logs() const;

    // Scripting: while set, every call throws SdkError and records nothing.
    void SetFailCalls(bool fail);
    std::vector<RecordedCall> Calls() const;
    void ClearCalls();
    const std::string& EventsFile() const { return file_.Path(); }

  private:
    // Writes the line marked with the consent read at the start.
    void Append(engine::Json line);

    mutable std::mutex mutex_;
    JsonLinesFile file_;
    std::string conversionFile_;
    std::optional<std::string> conversionData_;
    std::vector<RecordedCall> calls_;
    std::vector<std::string> logs_;
    std::shared_ptr<IConversionListener> listener_;
    std::string devKey_;
    std::string appId_;
    consent::ConsentAnswer consent_ = consent::ConsentAnswer::None;
    bool debug_ = false;
    bool started_ = false;
    bool failCalls_ = false;
};

}  // namespace sdk::attribution
