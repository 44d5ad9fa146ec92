#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/gma/GoogleMobileAdsConsentController.h"

namespace Oxle::GoogleMobileAds {

// The start-up of the second ad network: holds the game's time at 0 from its first frame until the
// network's start is first asked for (at most 30 s of real time), has consent gathered, starts the
// network and then the ads facade.
class GoogleMobileAdsController : public engine::Component {
public:
    static constexpr double kResumeTimeoutSeconds = 30;

    static GoogleMobileAdsController* Instance() { return _instance.Get(); }
    static inline std::vector<std::string> TestDeviceIds = {"SIMULATOR", "local-test-device-7f21c0"};
    // None: no start asked for, or the last one failed; false: starting; true: started.
    static std::optional<bool> IsInitialized() { return _isInitialized; }

    // Set in the editor.
    engine::Ref<GoogleMobileAdsConsentController> _consentController;

    bool IsDidResumeGame() const { return _isDidResumeGame; }

    void InitializeGoogleMobileAdsConsent();
    void InitializeGoogleMobileAds();
    void OpenPrivacyOptions();
    void OpenAdInspector();
    void TestConsentForm();

    void Awake() override;
    void Start() override;

    static void ResetStaticsForTests() {
        _instance.Reset();
        _isInitialized.reset();
    }

private:
    static inline engine::Ref<GoogleMobileAdsController> _instance;
    static inline std::optional<bool> _isInitialized;
    bool _isDidResumeGame = false;
};

}  // namespace Oxle::GoogleMobileAds
