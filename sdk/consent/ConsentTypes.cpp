/*
 * Gives the consent enums their fixed English names, with "Unknown" for a value outside them.
 * LocalConsent writes these names to its state file and looks them up at the next start, so
 * changing one makes already kept files unreadable for that value.
 */
#include "sdk/consent/ConsentTypes.h"

namespace sdk::consent {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown:
            return "Unknown";
        case PrivacyOptionsRequirementStatus::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required:
            return "Required";
    }
    return "Unknown";
}

}  // namespace sdk::consent
