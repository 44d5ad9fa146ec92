#pragma once

#include <stdexcept>
#include <string>

namespace Zelk::Service {

// A typed remote-parameter read that cannot give a value: the key is not in the parameter asset,
// the requested type does not match the parameter's, or its text does not parse.
class RemoteConfigError : public std::runtime_error {
  public:
    static constexpr const char* kTypeMismatch = "Type mismatch or unsupported type.";
    explicit RemoteConfigError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Zelk::Service
