/*
 * Ties the billboard platform's running time to this component: the settings are loaded, copied
 * into the launch data together with the consent answer, and handed to the platform. If the
 * settings cannot be loaded, the error is logged and the platform is left unstarted.
 */
#include "game/services/adverty/AdvertyManager.h"

#include <string>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "sdk/billboard/BillboardSdk.h"
#include "sdk/billboard/BillboardSettings.h"
#include "sdk/consent/ConsentSdk.h"

void AdvertyManager::Awake() {
    StartAdverty();
}

void AdvertyManager::OnDestroy() {
    // Stops the platform only if this component got as far as starting it.
    if (_started) sdk::billboard::BillboardSdk::Get().Stop();
    _started = false;
}

void AdvertyManager::StartAdverty() {
    sdk::billboard::BillboardSettings settings;
    try {
        settings = sdk::billboard::BillboardSettings::Load();
    } catch (const engine::DataError& e) {
        engine::Log::Error(std::string("The billboards cannot start: ") + e.what());
        return;
    }
    sdk::billboard::LaunchData launch;
    launch.ApiKey = settings.ApiKey;
    launch.SandboxMode = settings.SandboxMode;
    launch.User.UserGender = sdk::billboard::Gender::Undefined;
    launch.User.YearOfBirth = 0;
    launch.User.IsCOPPA = false;
    launch.User.GppSectionId = 0;
    // Read once at launch; an answer given later does not change the data already passed.
    launch.User.Consented =
        sdk::consent::ConsentSdk::Get().GetConsentAnswer() == sdk::consent::ConsentAnswer::Accepted;
    sdk::billboard::BillboardSdk::Get().Start(launch);
    _started = true;
}
