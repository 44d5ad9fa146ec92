#pragma once

#include "sdk/consent/ConsentTypes.h"

namespace sdk::consent {

// The user-consent platform as the game calls it, from the main thread. Completions come on the
// main thread, never inside the call that asked for them. The platform keeps the consent between
// runs.
class IConsent {
public:
    virtual ~IConsent() = default;

    // Ads may be requested: consent was obtained, or none is required where the user is.
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    // Asks what the user's place requires; onUpdated gets an error or none.
    virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) = 0;
    // Shows the consent form when the status is Required, else completes at once; onDismissed gets
    // the form's error or none.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    // Shows the privacy-options form; an error when it is not required.
    virtual void ShowPrivacyOptionsForm(ConsentCallback onDismissed) = 0;
    // Forgets the stored consent.
    virtual void Reset() = 0;
};

}  // namespace sdk::consent
