/*
 * Stands in for the attribution platform by recording events and ad revenue in memory and passing
 * them to a JSON-lines file through Append, which adds the consent mark. Init stores the app id
 * and listener, so it has to come before Start, which takes the consent snapshot, writes a start
 * line and queues the conversion answer. Records sent before Start are marked with the initial
 * None.
 */
#include "sdk/attribution/LocalAttribution.h"

#include <fstream>
#include <sstream>

#include "engine/core/MainThreadQueue.h"
#include "sdk/common/SdkError.h"
#include "sdk/consent/ConsentSdk.h"

namespace sdk::attribution {
namespace {
engine::Json ToJson(const TextParameters& values) {
    engine::Json out = engine::Json::object();
    // A repeated key keeps its last value, so a=1 followed by a=2 is written as 2; the recorded
    // call still holds both pairs.
    for (const auto& [k, v] : values) out[k] = v;
    return out;
}
}  // namespace

LocalAttribution::LocalAttribution(std::string eventsFile, std::string conversionFile)
    : file_(std::move(eventsFile)), conversionFile_(std::move(conversionFile)) {}

// Takes mutex_ itself, so callers must have released it first. The line is taken by value because
// the consent fields are added to it.
void LocalAttribution::Append(engine::Json line) {
    consent::ConsentAnswer answer;
    {
        std::lock_guard lock(mutex_);
        answer = consent_;
    }
    line["consent"] = consent::ConsentAnswerName(answer);
    // Nothing that names the device unless the person accepted.
    if (answer == consent::ConsentAnswer::Accepted) line["device_id"] = kDeviceId;
    file_.Append(line);
}

void LocalAttribution::SendEvent(const std::string& name, const TextParameters& values) {
    {
        std::lock_guard lock(mutex_);
        // Checked before the call is recorded, so a rejected event leaves no trace in memory or
        // the file.
        if (failCalls_) throw SdkError("The attribution platform rejected the event '" + name + "'.");
        calls_.push_back({name, std::nullopt, values});
    }
    engine::Json line;
    line["event"] = name;
    line["values"] = ToJson(values);
    Append(std::move(line));
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& revenue,
                                    const TextParameters& additionalParameters) {
    {
        std::lock_guard lock(mutex_);
        if (failCalls_) throw SdkError("The attribution platform rejected an ad-revenue record.");
        // The empty name and the set revenue are what tell this record from an event, which has a
        // name and no revenue.
        calls_.push_back({"", revenue, additionalParameters});
    }
    engine::Json line;
    line["ad_revenue"] = {{"monetization_network", revenue.MonetizationNetwork},
                          {"mediation_network", MediationNetworkName(revenue.Mediation)},
                          {"currency", revenue.CurrencyIso4217Code},
                          {"revenue", revenue.EventRevenue}};
    line["parameters"] = ToJson(additionalParameters);
    Append(std::move(line));
}

void LocalAttribution::SetDebug(bool debug) {
    std::lock_guard lock(mutex_);
    debug_ = debug;
}

void LocalAttribution::Init(const std::string& devKey, const std::string& appId,
                            std::shared_ptr<IConversionListener> listener) {
    std::lock_guard lock(mutex_);
    // Kept only so that HasDevKey can tell whether one was given; no line or log entry includes
    // it.
    devKey_ = devKey;
    appId_ = appId;
    listener_ = std::move(listener);
}

void LocalAttribution::Start() {
    std::shared_ptr<IConversionListener> listener;
    std::optional<std::string> data;
    {
        std::lock_guard lock(mutex_);
        started_ = true;
        // Read again at each Start, so a consent answer given later does not change the marks
        // until Start is called again.
        consent_ = consent::ConsentSdk::Get().GetConsentAnswer();
        // Copied under the lock so that the file reading and the posting below can run without it.
        listener = listener_;
        data = conversionData_;
    }
    engine::Json line;
    line["event"] = "start";
    line["app_id"] = appId_;
    Append(std::move(line));
    // Without a listener the start line is still written, but the conversion file is not read and
    // nothing is posted.
    if (!listener) return;
    // Scripted text wins even when it is empty, because the test is whether it was set. A file
    // that cannot be opened leaves data unset, which leads to the failure callback.
    if (!data && !conversionFile_.empty()) {
        std::ifstream in(conversionFile_, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            data = text.str();
        }
    }
    // Posted, not called directly, so the listener runs from the main-thread queue. The captured
    // shared_ptr keeps it alive until then, even if Init replaces it meanwhile.
    engine::MainThreadQueue::Post([listener, data] {
        if (data)
            listener->onConversionDataSuccess(*data);
        else
            listener->onConversionDataFail(kNoConversionData);
    });
}

void LocalAttribution::Log(const std::string& method, const std::string& text) {
    std::lock_guard lock(mutex_);
    logs_.push_back(method + ": " + text);
}

std::vector<std::string> LocalAttribution::Logs() const {
    std::lock_guard lock(mutex_);
    return logs_;
}

std::map<std::string, engine::Json> LocalAttribution::CallbackStringToDictionary(const std::string& text) {
    // The false argument turns off parse exceptions, so bad text comes back as a discarded value
    // and ends in the same SdkError as valid JSON of another kind, such as [1].
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw SdkError("The callback text is not a JSON object.");
    std::map<std::string, engine::Json> out;
    for (const auto& [key, value] : json.items()) out[key] = value;
    return out;
}

void LocalAttribution::SetConversionData(std::string text) {
    std::lock_guard lock(mutex_);
    conversionData_ = std::move(text);
}

// SendEvent and LogAdRevenue test this flag before they record anything.
void LocalAttribution::SetFailCalls(bool fail) {
    std::lock_guard lock(mutex_);
    failCalls_ = fail;
}

std::vector<RecordedCall> LocalAttribution::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void LocalAttribution::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace sdk::attribution
