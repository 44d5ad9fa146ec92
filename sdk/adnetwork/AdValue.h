#pragma once

#include <cstdint>
#include <string>

namespace sdk::adnetwork {

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// The second ad network's paid amount of one ad.
struct AdValue {
    int64_t Value = 0;  // millionths of the currency unit
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;
};

}  // namespace sdk::adnetwork
