#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk::consent {

// The user's consent as the consent platform knows it.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// Whether the app must offer an entry to the privacy-options form.
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

// Where the platform pretends the device is, for testing the forms: Disabled uses the real place.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    ConsentDebugSettings DebugSettings;
};

// Why an update or a form failed.
struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

// The completion of an update or a form: none on success.
using ConsentCallback = std::function<void(const std::optional<FormError>&)>;

// "Unknown", "NotRequired", "Required", "Obtained".
const char* ConsentStatusName(ConsentStatus status);
// "Unknown", "NotRequired", "Required".
const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status);

}  // namespace sdk::consent
