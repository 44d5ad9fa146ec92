#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zelk::Service {

// The second network's consent steps over the consent platform. Nothing in the game creates it:
// the start-up's consent controller runs the flow; this one can be bound to controls.
class GmaConsent {
public:
    // The error's message, or none on success.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    // Ads may be requested (consent obtained, or none required).
    bool CanRequestAds() const;
    // Updates the consent information (not under age, no debug geography); with an error, or when
    // ads may already be requested, completes at once; otherwise shows the consent form if one is
    // required and completes with its error or none.
    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();
    void UpdateErrorPopup(const std::string&) {}
};

}  // namespace Zelk::Service
