/*
 * Turns a dependency status into the text of its enumerator, falling back to its number.
 */
#include "sdk/analytics/DependencyStatus.h"

namespace sdk::analytics {

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as one cast from 9, which gives "9". With no
    // default label above, compilers can warn when a new enumerator has no case.
    return std::to_string(static_cast<int>(status));
}

}  // namespace sdk::analytics
