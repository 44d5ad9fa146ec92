#pragma once

#include <string>

namespace Zelk::Service {

// Numbers as text for data that leaves the game (reports, cached values): always a decimal point
// and the shortest text that reads back to the same double, whatever the device's culture.
class InvariantNumber {
  public:
    static std::string Format(double value);
};

}  // namespace Zelk::Service
