/*
 * Wraps the consent platform's asynchronous calls and reduces their errors to an optional message,
 * so callers need none of its types. Gathering has two steps: an information update, then the form
 * if ads still may not be requested. The callbacks capture the completion and not this object, so
 * they do not depend on its lifetime.
 */
#include "game/services/gma/GmaConsent.h"

#include "engine/core/Log.h"
#include "sdk/consent/ConsentSdk.h"

namespace Zelk::Service {
namespace {
std::optional<std::string> MessageOf(const std::optional<sdk::consent::FormError>& error) {
    return error ? std::optional<std::string>(error->Message) : std::nullopt;
}
}  // namespace

bool GmaConsent::CanRequestAds() const {
    return sdk::consent::ConsentSdk::Get().CanRequestAds();
}

void GmaConsent::GatherConsent(Completion onComplete) {
    engine::Log::Info("Gathering consent.");
    sdk::consent::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    parameters.DebugSettings.Geography = sdk::consent::DebugGeography::Disabled;
    sdk::consent::ConsentSdk::Get().Update(
        parameters,
        [onComplete = std::move(onComplete)](const std::optional<sdk::consent::FormError>& error) {
            sdk::consent::IConsent& consent = sdk::consent::ConsentSdk::Get();
            if (error || consent.CanRequestAds()) {
                if (onComplete) onComplete(MessageOf(error));
                return;
            }
            // The completion is copied into the inner callback because the form can finish after
            // the outer one is gone.
            consent.LoadAndShowConsentFormIfRequired(
                [onComplete](const std::optional<sdk::consent::FormError>& formError) {
                    // Permission is not checked again here, so a completion without an error does
                    // not prove that ads may be requested; CanRequestAds() tells that.
                    if (onComplete) onComplete(MessageOf(formError));
                });
        });
}

void GmaConsent::ShowPrivacyOptionsForm(Completion onComplete) {
    sdk::consent::ConsentSdk::Get().ShowPrivacyOptionsForm(
        [onComplete = std::move(onComplete)](const std::optional<sdk::consent::FormError>& error) {
            if (onComplete) onComplete(MessageOf(error));
        });
}

void GmaConsent::ResetConsentInformation() {
    sdk::consent::ConsentSdk::Get().Reset();
}

}  // namespace Zelk::Service
