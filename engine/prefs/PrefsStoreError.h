#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A preferences store that cannot be opened or written. The application reports it and exits
// rather than play on with progress that is not being saved.
class PrefsStoreError : public std::runtime_error {
public:
    explicit PrefsStoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
