#pragma once

#include <string>

namespace sdk::analytics {

// The answer of the analytics platform's dependency check.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdaterequired = 6,
    UnavailableOther = 7,
};

std::string DependencyStatusName(DependencyStatus status);

}  // namespace sdk::analytics
