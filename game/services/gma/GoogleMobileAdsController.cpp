/*
 * Takes the game from a held clock through consent to a started ad network. Start stops game time,
 * configures the network and gathers consent; InitializeGoogleMobileAds may be reached before the
 * consent answer, after it, or both. The static _isInitialized lets just one start run at a time,
 * while _isDidResumeGame belongs to each component and records that it has released the clock. A
 * successful start ends by initializing the ads facade.
 */
#include "game/services/gma/GoogleMobileAdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/DelayedCalls.h"
#include "game/services/ads/AdsService.h"
#include "sdk/adnetwork/AdNetworkSdk.h"
#include "sdk/consent/ConsentSdk.h"

namespace Oxle::GoogleMobileAds {

void GoogleMobileAdsController::Awake() {
    _instance = this;
}

void GoogleMobileAdsController::Start() {
    engine::Time::SetTimeScale(0);
    // Real time: it runs while the game's time is held.
    engine::DelayedCall::After(
        *this, kResumeTimeoutSeconds,
        [this] {
            // The flag check keeps a late timeout from changing the time scale after the start-up
            // has already released it, for example while the game is paused for another reason.
            if (!_isDidResumeGame) engine::Time::SetTimeScale(1);
        },
        engine::TimeBase::Real);

    sdk::adnetwork::IAdNetwork& network = sdk::adnetwork::AdNetworkSdk::Get();
    network.SetiOSAppPauseOnBackground(true);
    network.SetRaiseAdEventsOnMainThread(true);
    // The settings above and this one go in before InitializeGoogleMobileAds, which can run
    // further down in this same method.
    network.SetRequestConfiguration(sdk::adnetwork::RequestConfiguration{TestDeviceIds});

    // Consent given in an earlier run lets the start go ahead before the consent update ends.
    if (_consentController && _consentController->CanRequestAds()) InitializeGoogleMobileAds();
    // Runs even when the start has already been made, so that consent is updated on each launch.
    // The second call to InitializeGoogleMobileAds then returns at its guard.
    InitializeGoogleMobileAdsConsent();
}

void GoogleMobileAdsController::InitializeGoogleMobileAdsConsent() {
    engine::Log::Info("Google Mobile Ads gathering consent.");
    if (!_consentController) {
        // Without a consent step there is nothing to wait for.
        InitializeGoogleMobileAds();
        return;
    }
    engine::Ref<GoogleMobileAdsController> self(this);
    _consentController->GatherConsent([self](const std::optional<std::string>& error) {
        if (error)
            engine::Log::Error("Failed to gather consent with error: " + *error);
        else
            engine::Log::Info(
                std::string("Google Mobile Ads consent updated: ") +
                sdk::consent::ConsentStatusName(sdk::consent::ConsentSdk::Get().GetConsentStatus()));
        // Called after an error as well as a success, so a failed consent update does not hold up
        // the start.
        if (self) self->InitializeGoogleMobileAds();
    });
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    // Releasing the clock comes before the guard below. A second component in the same run finds
    // _isInitialized already set, and without this order its game time would stay at 0 until the
    // timeout.
    if (!_isDidResumeGame) {
        _isDidResumeGame = true;
        engine::Time::SetTimeScale(1);
    }
    if (_isInitialized.has_value()) return;
    // Set before the request, so that a call made while the network is still starting returns at
    // the guard.
    _isInitialized = false;
    engine::Log::Info("Google Mobile Ads Initializing.");
    // Captures nothing and touches only static state, so the answer can be handled after the
    // component is gone.
    sdk::adnetwork::AdNetworkSdk::Get().Initialize([](const sdk::adnetwork::InitializationStatus* status) {
        if (!status) {
            engine::Log::Error("Google Mobile Ads initialization failed.");
            // Back to none, so a later call can try again; no retry is scheduled here.
            _isInitialized.reset();
            return;
        }
        for (const auto& [adapter, adapterStatus] : status->AdapterStatusMap)
            engine::Log::Info("Adapter " + adapter + " is " +
                              sdk::adnetwork::AdapterStateName(adapterStatus.InitializationState));
        engine::Log::Info("Google Mobile Ads initialization complete.");
        _isInitialized = true;
        if (Zelk::Service::AdsService* ads = Zelk::Service::AdsService::Instance()) ads->Initialize();
    });
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    if (!_consentController) return;
    _consentController->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
            engine::Log::Error("Failed to show consent privacy form with error: " + *error);
        else
            engine::Log::Info("Privacy form opened successfully.");
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    engine::Log::Info("Opening ad Inspector.");
    sdk::adnetwork::AdNetworkSdk::Get().OpenAdInspector(
        [](const std::optional<sdk::adnetwork::AdError>& error) {
            if (error)
                engine::Log::Error("Ad Inspector failed to open with error: " + error->Message);
            else
                engine::Log::Info("Ad Inspector opened successfully.");
        });
}

void GoogleMobileAdsController::TestConsentForm() {
    sdk::consent::IConsent& consent = sdk::consent::ConsentSdk::Get();
    // Clears the stored consent first, so that the update starts from nothing, with the location
    // forced to the EEA. The last entry of TestDeviceIds names the test device, so that list must
    // not be empty.
    consent.Reset();
    sdk::consent::ConsentRequestParameters parameters;
    parameters.DebugSettings.Geography = sdk::consent::DebugGeography::EEA;
    parameters.DebugSettings.TestDeviceHashedIds = {TestDeviceIds.back()};
    consent.Update(parameters, [](const std::optional<sdk::consent::FormError>& error) {
        engine::Log::Error("Consent form error: " + (error ? error->Message : std::string()));
    });
}

}  // namespace Oxle::GoogleMobileAds
