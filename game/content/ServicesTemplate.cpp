/*
 * Registers the template from which the object holding the game's service components is created.
 * Register reads and checks the attribution settings at once, then stores a factory that adds the
 * components and copies those settings into the attribution one. Bad data therefore throws from
 * Register, not later when the object is created.
 */
#include "game/content/ServicesTemplate.h"

#include <memory>
#include <string>

#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/services/attribution/AppsFlyerManager.h"
#include "game/services/core/BootstrapperService.h"
#include "game/services/gma/GoogleMobileAdsConsentController.h"
#include "game/services/gma/GoogleMobileAdsController.h"
#include "game/services/remoteconfig/FirebaseManager.h"
#include "game/services/remoteconfig/RemoteConfigService.h"

namespace {

// The checked content of the settings file; optional fields that are absent stay empty or false.
struct AttributionSettings {
    std::string devKey, appID, uwpAppID, macOSAppID;
    bool isDebug = false;
    bool getConversionData = false;
};

AttributionSettings ReadAttributionSettings() {
    const char* file = ServicesTemplate::kAttributionSettingsFile;
    const engine::Json json = engine::AssetFiles::ReadJson(file);
    if (!json.is_object()) throw engine::DataError(file, "", "must be one object");
    // Only absence depends on required: a missing optional field reads as an empty text, while a
    // field that is present but not a text, null included, is refused in both cases.
    auto text = [&](const char* field, bool required) {
        if (!json.contains(field)) {
            if (required) throw engine::DataError(file, field, "is missing");
            return std::string();
        }
        if (!json[field].is_string()) throw engine::DataError(file, field, "must be a text");
        return json[field].get<std::string>();
    };
    auto flag = [&](const char* field) {
        if (!json.contains(field)) return false;
        if (!json[field].is_boolean()) throw engine::DataError(file, field, "must be true or false");
        return json[field].get<bool>();
    };
    // The values must keep the member order of AttributionSettings. Braces evaluate from left to
    // right, so with several bad fields the first in this order is the one reported.
    return {text("dev_key", true),       text("app_id", true), text("uwp_app_id", false),
            text("macos_app_id", false), flag("is_debug"),     flag("get_conversion_data")};
}

}  // namespace

void ServicesTemplate::Register() {
    // The factory shares ownership of the settings, so they outlive this call and each object it
    // creates gets the same values without reading the file again.
    auto settings = std::make_shared<const AttributionSettings>(ReadAttributionSettings());
    engine::Resources::RegisterTemplate(
        BootstrapperService::kTemplateName, [settings](engine::Transform* parent) {
            engine::GameObject* services =
                engine::GameObject::Create(BootstrapperService::kTemplateName, parent);
            services->AddComponent<Zelk::Service::RemoteConfigService>();
            services->AddComponent<Zelk::Service::FirebaseManager>();
            // Added before the ads controller, which is given a pointer to it.
            auto* consent = services->AddComponent<Oxle::GoogleMobileAds::GoogleMobileAdsConsentController>();
            services->AddComponent<Oxle::GoogleMobileAds::GoogleMobileAdsController>()->_consentController =
                consent;
            auto* attribution = services->AddComponent<AppsFlyerManager>();
            attribution->devKey = settings->devKey;
            attribution->appID = settings->appID;
            attribution->UWPAppID = settings->uwpAppID;
            attribution->macOSAppID = settings->macOSAppID;
            attribution->isDebug = settings->isDebug;
            attribution->getConversionData = settings->getConversionData;
            return services;
        });
}
