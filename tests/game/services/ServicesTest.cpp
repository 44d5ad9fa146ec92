/*
 * Builds and clears the surroundings that the service tests run in. SetUp installs local versions
 * of the SDKs, an in-memory preference store and newly loaded assets, and TearDown takes the SDKs
 * and assets out again. SDKs, assets and service statics are global to the process, so whatever a
 * test leaves there would reach the next one. Restart renews the world and the assets but keeps
 * the preference store and the installed SDKs, as a second run on the same device would find them.
 */
#include "tests/game/services/ServicesTest.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/TypeName.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/remoteconfig/FirebaseManager.h"
#include "game/services/remoteconfig/FirebaseRemoteConfigService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "sdk/admediation/AdMediationSdk.h"
#include "sdk/adnetwork/AdNetworkSdk.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace services_test {

using namespace Zelk::Service;

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    disk_ = std::make_shared<engine::MemoryPrefsStore>();
    engine::PlayerPrefs::SetStore(disk_);
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    analytics_ = std::make_shared<sdk::analytics::LocalAnalytics>();
    remoteConfig_ = std::make_shared<sdk::remoteconfig::LocalRemoteConfig>();
    attribution_ = std::make_shared<sdk::attribution::LocalAttribution>();
    adMediation_ = std::make_shared<sdk::admediation::LocalAdMediation>("US");
    sdk::analytics::AnalyticsSdk::Install(analytics_);
    sdk::remoteconfig::RemoteConfigSdk::Install(remoteConfig_);
    sdk::attribution::AttributionSdk::Install(attribution_);
    sdk::admediation::AdMediationSdk::Install(adMediation_);
    adNetwork_ = std::make_shared<sdk::adnetwork::LocalAdNetwork>();
    sdk::adnetwork::AdNetworkSdk::Install(adNetwork_);
    consent_ = std::make_shared<sdk::consent::LocalConsent>();
    sdk::consent::ConsentSdk::Install(consent_);
    // Comes after SetRoot, since the assets are loaded from files here.
    RegisterAssets();
    VariableDefineService::InterstitialImageAdsCount = 0;
    VariableDefineService::InterstitialNativeCapping = 0;
    AdsService::CanShowAoaResume = false;
    AdsService::ResetStaticsForTests();
    // A test that needs a mediation has to register it itself; none is left from an earlier test.
    MediationFactory::Unregister(IAAMediationFlag::Max);
    MediationFactory::Unregister(IAAMediationFlag::GMA);
}

void ServicesTest::TearDown() {
    // The base fixture is taken down first, while the SDKs and assets are still installed.
    EngineTest::TearDown();
    AdsService::ResetStaticsForTests();
    MediationFactory::Unregister(IAAMediationFlag::Max);
    MediationFactory::Unregister(IAAMediationFlag::GMA);
    engine::Resources::Unregister(RCParametersSO::kResourceName);
    engine::Resources::Unregister(engine::SimpleTypeName<IaaSettingSO>());
    IaaSettingSO::ForgetInstance();
    sdk::analytics::AnalyticsSdk::Install(nullptr);
    sdk::remoteconfig::RemoteConfigSdk::Install(nullptr);
    sdk::attribution::AttributionSdk::Install(nullptr);
    sdk::admediation::AdMediationSdk::Install(nullptr);
    sdk::adnetwork::AdNetworkSdk::Install(nullptr);
    sdk::consent::ConsentSdk::Install(nullptr);
}

void ServicesTest::RegisterAssets() {
    parameters_ = RCParametersSO::LoadFile();
    settings_ = IaaSettingSO::LoadFile();
    engine::Resources::RegisterAsset(RCParametersSO::kResourceName, parameters_);
    engine::Resources::RegisterAsset(engine::SimpleTypeName<IaaSettingSO>(), settings_);
    // Drops the remembered instance, so that the next Instance() call finds the settings
    // registered just now.
    IaaSettingSO::ForgetInstance();
}

engine::GameObject* ServicesTest::CreateServices() {
    engine::GameObject* services = engine::GameObject::Create("[Services]");
    services->AddComponent<RemoteConfigService>();
    services->AddComponent<FirebaseManager>();
    engine::DontDestroyOnLoad(services);
    return services;
}

// The recorded SDK events are not cleared here, so they run on over a restart. The assets are
// loaded anew: changes made with SetRemote are lost, and a reference taken earlier from
// Parameters() or Settings() must not be used afterwards.
void ServicesTest::Restart() {
    ResetWorld();
    engine::PlayerPrefs::SetStore(disk_);
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    AdsService::ResetStaticsForTests();
    RegisterAssets();
}

void ServicesTest::SetRemote(RCParameterKey key, const std::string& text) {
    auto asset = engine::Resources::LoadAsset<RCParametersSO>(RCParametersSO::kResourceName);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(asset);
    // Each entry with this key gets the text. A key without an entry changes nothing and reports
    // nothing.
    for (auto& p : asset->Parameters)
        if (p && p->Key == RCParameterKeyName(key)) p->Value = text;
}

}  // namespace services_test
