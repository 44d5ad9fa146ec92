/*
 * Wraps the consent platform's calls so that each one ends by refreshing the privacy button status
 * and answering the caller with an error message or none. GatherConsent updates the consent
 * information first and asks for the form only if ads still may not be requested. Listeners of the
 * static event learn of the status through SetPrivacyButtonStatus.
 */
#include "game/services/gma/GoogleMobileAdsConsentController.h"

#include "engine/core/Log.h"
#include "sdk/consent/ConsentSdk.h"

namespace Oxle::GoogleMobileAds {
namespace {

std::optional<std::string> MessageOf(const std::optional<sdk::consent::FormError>& error) {
    return error ? std::optional<std::string>(error->Message) : std::nullopt;
}

}  // namespace

void GoogleMobileAdsConsentController::Awake() {
    _instance = this;
}

void GoogleMobileAdsConsentController::Start() {
    SetPrivacyButtonStatus(false);
}

void GoogleMobileAdsConsentController::SetPrivacyButtonStatus(bool required) {
    _privacyButtonStatus = required;
    // Raised on each call, even when the status has not changed, so listeners must cope with
    // repeats.
    if (OnChangePrivacyButtonStatus.HasSubscribers()) OnChangePrivacyButtonStatus.Invoke();
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return sdk::consent::ConsentSdk::Get().CanRequestAds();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    SetPrivacyButtonStatus(sdk::consent::ConsentSdk::Get().GetPrivacyOptionsRequirementStatus() ==
                           sdk::consent::PrivacyOptionsRequirementStatus::Required);
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    engine::Log::Info("Gathering consent.");
    sdk::consent::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    parameters.DebugSettings.Geography = sdk::consent::DebugGeography::Disabled;
    // The platform answers on a later frame; this controller may be gone by then.
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    sdk::consent::ConsentSdk::Get().Update(
        parameters,
        [self, onComplete = std::move(onComplete)](const std::optional<sdk::consent::FormError>& error) {
            // Only the button update depends on the controller. The completion is called even when
            // the controller is gone, so a caller waiting for it still gets an answer.
            if (self) self->UpdatePrivacyButton();
            sdk::consent::IConsent& consent = sdk::consent::ConsentSdk::Get();
            // An error ends the run without a form and passes its message on. Without an error,
            // permission to request ads ends it with no message.
            if (error || consent.CanRequestAds()) {
                if (onComplete) onComplete(MessageOf(error));
                return;
            }
            // Reached when the update succeeded but ads may not be requested yet; the completion
            // then waits for the form's answer.
            consent.LoadAndShowConsentFormIfRequired(
                [self, onComplete](const std::optional<sdk::consent::FormError>& formError) {
                    if (self) self->UpdatePrivacyButton();
                    if (onComplete) onComplete(MessageOf(formError));
                });
        });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    engine::Log::Info("Showing privacy options form.");
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    sdk::consent::ConsentSdk::Get().ShowPrivacyOptionsForm(
        [self, onComplete = std::move(onComplete)](const std::optional<sdk::consent::FormError>& error) {
            if (self) self->UpdatePrivacyButton();
            if (onComplete) onComplete(MessageOf(error));
        });
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    sdk::consent::ConsentSdk::Get().Reset();
    // Read after the reset, so that listeners get the status that holds once the stored consent is
    // gone.
    UpdatePrivacyButton();
}

}  // namespace Oxle::GoogleMobileAds
