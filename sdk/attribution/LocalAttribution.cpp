#include "sdk/attribution/LocalAttribution.h"

#include "sdk/common/SdkError.h"

namespace sdk::attribution {
namespace {
engine::Json ToJson(const TextParameters& values) {
    engine::Json out = engine::Json::object();
    for (const auto& [k, v] : values) out[k] = v;
    return out;
}
}  // namespace

LocalAttribution::LocalAttribution(std::string eventsFile) : file_(std::move(eventsFile)) {}

void LocalAttribution::SendEvent(const std::string& name, const TextParameters& values) {
    {
        std::lock_guard lock(mutex_);
        if (failCalls_) throw SdkError("The attribution platform rejected the event '" + name + "'.");
        calls_.push_back({name, std::nullopt, values});
    }
    engine::Json line;
    line["event"] = name;
    line["values"] = ToJson(values);
    file_.Append(line);
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& revenue,
                                    const TextParameters& additionalParameters) {
    {
        std::lock_guard lock(mutex_);
        if (failCalls_) throw SdkError("The attribution platform rejected an ad-revenue record.");
        calls_.push_back({"", revenue, additionalParameters});
    }
    engine::Json line;
    line["ad_revenue"] = {{"monetization_network", revenue.MonetizationNetwork},
                          {"mediation_network", MediationNetworkName(revenue.Mediation)},
                          {"currency", revenue.CurrencyIso4217Code},
                          {"revenue", revenue.EventRevenue}};
    line["parameters"] = ToJson(additionalParameters);
    file_.Append(line);
}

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
