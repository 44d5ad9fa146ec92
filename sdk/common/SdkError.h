#pragma once

#include <stdexcept>
#include <string>

namespace sdk {

// What a stand-in throws when it is scripted to fail inside a call.
class SdkError : public std::runtime_error {
public:
    explicit SdkError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sdk
