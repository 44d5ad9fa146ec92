#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/remoteconfig/RCParameterKey.h"
#include "game/services/remoteconfig/RCParametersSO.h"
#include "sdk/admediation/LocalAdMediation.h"
#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/consent/LocalConsent.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "engine/prefs/PrefsStore.h"

namespace services_test {

// Fresh stand-ins of every outside service, the shipped service assets registered anew (so values
// changed by one test never reach the next) and the per-run static state back at its start.
class ServicesTest : public testing_support::EngineTest {
  public:
    void SetUp() override;
    void TearDown() override;

    // The services object of a start-up: the remote configuration and the analytics start-up.
    engine::GameObject* CreateServices();
    // What a new run of the program starts from: a new world with the stored preferences kept.
    void Restart();
    // Steps frames of 1/60 s until the given seconds of real time have passed.
    void Run(double seconds) { engine::World::Current().RunFor(seconds); }

    // The current text of a parameter in the registered asset (what the game's reads parse).
    void SetRemote(Zelk::Service::RCParameterKey key, const std::string& text);
    Zelk::Service::RCParametersSO& Parameters() { return *parameters_; }
    Zelk::Service::IaaSettingSO& Settings() { return *settings_; }

    std::shared_ptr<sdk::analytics::LocalAnalytics> analytics_;
    std::shared_ptr<sdk::remoteconfig::LocalRemoteConfig> remoteConfig_;
    std::shared_ptr<sdk::attribution::LocalAttribution> attribution_;
    std::shared_ptr<sdk::admediation::LocalAdMediation> adMediation_;
    std::shared_ptr<sdk::adnetwork::LocalAdNetwork> adNetwork_;
    std::shared_ptr<sdk::consent::LocalConsent> consent_;

  private:
    void RegisterAssets();
    std::shared_ptr<Zelk::Service::RCParametersSO> parameters_;
    std::shared_ptr<Zelk::Service::IaaSettingSO> settings_;
    // The stored preferences, kept over restarts as a device keeps them.
    std::shared_ptr<engine::PrefsStore> disk_;
};

}  // namespace services_test
