/*
 * Connects the attribution platform to the game's audience flags. Start hands the platform a relay
 * object instead of the component itself, and the relay forwards each callback while the component
 * exists. Successful conversion data is parsed and written to the flags in VariableDefineService;
 * the other callbacks only log.
 */
#include "game/services/attribution/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/services/core/VariableDefineService.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/common/SdkError.h"

using Zelk::Service::VariableDefineService;

namespace {

// Hands the platform's callbacks to the manager while it lives.
class ConversionRelay : public sdk::attribution::IConversionListener {
public:
    explicit ConversionRelay(AppsFlyerManager* manager) : manager_(manager) {}
    void onConversionDataSuccess(const std::string& data) override {
        if (manager_) manager_->onConversionDataSuccess(data);
    }
    void onConversionDataFail(const std::string& error) override {
        if (manager_) manager_->onConversionDataFail(error);
    }
    void onAppOpenAttribution(const std::string& data) override {
        if (manager_) manager_->onAppOpenAttribution(data);
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        if (manager_) manager_->onAppOpenAttributionFailure(error);
    }

private:
    // A reference that can be tested for a living target, so callbacks arriving after the
    // component is gone are dropped.
    engine::Ref<AppsFlyerManager> manager_;
};

// Values that are not text are turned into their JSON form instead of throwing: the number 7
// becomes "7" and null becomes "null".
std::string TextOf(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void AppsFlyerManager::Start() {
    sdk::attribution::IAttribution& sdk = sdk::attribution::AttributionSdk::Get();
    sdk.SetDebug(isDebug);
    // The listener is made once and reused if Start runs again. It must exist before Init, which
    // receives it; without conversion data Init gets none.
    if (getConversionData && !_listener) _listener = std::make_shared<ConversionRelay>(this);
    sdk.Init(devKey, appID, getConversionData ? _listener : nullptr);
    sdk.Start();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    sdk::attribution::IAttribution& sdk = sdk::attribution::AttributionSdk::Get();
    sdk.Log("didReceiveConversionData", conversionData);
    std::map<std::string, engine::Json> data;
    try {
        data = sdk.CallbackStringToDictionary(conversionData);
    } catch (const sdk::SdkError& e) {
        // Unreadable data says nothing about the install: the stored flags stay.
        engine::Log::Error(std::string("The attribution's conversion data cannot be read: ") + e.what());
        return;
    }
    auto status = data.find("af_status");
    // Data without a status reads as "unknown", so the organic flag below is set to false, not
    // left as it was. The comparison is case-sensitive: "organic" would also give false.
    const std::string afStatus = status == data.end() ? "unknown" : TextOf(status->second);
    VariableDefineService::SetIsOrganicUser(afStatus == "Organic");
    auto country = data.find("country");
    // Once the country flag is true, later data cannot clear it. While it is false, each answer
    // holding a country sets it again, to true only for exactly "VN".
    if (!VariableDefineService::IsVNCountry() && country != data.end()) {
        const std::string text = TextOf(country->second);
        VariableDefineService::SetIsVNCountry(text == "VN");
        engine::Log::Info("Country from AppsFlyer: " + text);
    }
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    sdk::attribution::AttributionSdk::Get().Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    sdk::attribution::IAttribution& sdk = sdk::attribution::AttributionSdk::Get();
    sdk.Log("onAppOpenAttribution", attributionData);
    try {
        // The parsed result is not used; the call serves to report unreadable data in the log.
        sdk.CallbackStringToDictionary(attributionData);
    } catch (const sdk::SdkError& e) {
        engine::Log::Error(std::string("The attribution's app-open data cannot be read: ") + e.what());
    }
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    sdk::attribution::AttributionSdk::Get().Log("onAppOpenAttributionFailure", error);
}
