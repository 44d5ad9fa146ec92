#pragma once

#include <string>

namespace sdk::attribution {

// Who the attribution platform tells about the install's conversion data and app-open attribution,
// on the main thread. Each text is the platform's callback text (a JSON object, or an error).
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace sdk::attribution
