/*
 * Formats with std::to_chars, which ignores the locale, and returns "0" if the conversion reports
 * an error.
 */
#include "game/services/core/InvariantNumber.h"

#include <charconv>

namespace Zelk::Service {

std::string InvariantNumber::Format(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace Zelk::Service
