#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/attribution/IConversionListener.h"

// Starts the attribution platform on its first frame and turns the install's conversion data into
// the audience flags: the organic-user flag from "af_status", the country flag from "country"
// (only while it is not already set).
class AppsFlyerManager : public engine::Component {
public:
    struct IpInfoData {
        std::string country;
    };

    // Set in the editor. The developer key is a secret: it is never logged or written.
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;
    bool getConversionData = false;

    void Start() override;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    // What the platform keeps of this component: it may call after the component is gone.
    std::shared_ptr<sdk::attribution::IConversionListener> _listener;
};
