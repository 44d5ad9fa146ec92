#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "sdk/attribution/AdRevenueData.h"
#include "sdk/attribution/IConversionListener.h"

namespace sdk::attribution {

// Text parameters in the order they are given.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// The mobile attribution platform as the game calls it.
class IAttribution {
  public:
    virtual ~IAttribution() = default;
    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
    virtual void LogAdRevenue(const AdRevenueData& revenue, const TextParameters& additionalParameters) = 0;

    virtual void SetDebug(bool debug) = 0;
    // The developer key is a secret: never logged or written. listener may be none: then no
    // conversion data is delivered.
    virtual void Init(const std::string& devKey, const std::string& appId,
                      std::shared_ptr<IConversionListener> listener) = 0;
    virtual void Start() = 0;
    // The platform's own logging call: a method name and its text.
    virtual void Log(const std::string& method, const std::string& text) = 0;
    // A callback text as a map of its fields; throws SdkError when the text is not a JSON object.
    virtual std::map<std::string, engine::Json> CallbackStringToDictionary(const std::string& text) = 0;
};

}  // namespace sdk::attribution
