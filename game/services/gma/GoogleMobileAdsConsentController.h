#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/core/ServiceEvent.h"

namespace Oxle::GoogleMobileAds {

// The start-up's thin layer over the consent platform: gathers consent (the form when the place
// requires it) and tells whether a privacy-options entry is needed.
class GoogleMobileAdsConsentController : public engine::Component {
public:
    // The error's message, or none on success.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    static GoogleMobileAdsConsentController* Instance() { return _instance.Get(); }
    static inline Zelk::Service::ServiceEvent<> OnChangePrivacyButtonStatus;

    bool PrivacyButtonStatus() const { return _privacyButtonStatus; }
    void SetPrivacyButtonStatus(bool required);
    // Whether ads may be requested: consent given, or none required.
    bool CanRequestAds() const;

    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();

    void Awake() override;
    void Start() override;

private:
    void UpdatePrivacyButton();

    static inline engine::Ref<GoogleMobileAdsConsentController> _instance;
    bool _privacyButtonStatus = false;
};

}  // namespace Oxle::GoogleMobileAds
