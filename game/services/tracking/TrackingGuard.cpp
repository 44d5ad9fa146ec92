/*
 * Runs a tracking call at once on the caller's thread and turns an exception into an error log
 * entry.
 */
#include "game/services/tracking/TrackingGuard.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Zelk::Service {

void TrackingGuard::Run(const char* operation, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(operation) + " failed: " + engine::FullTypeName(typeid(e)) + ": " +
                           e.what());
    } catch (...) {
        // Reached for thrown objects not derived from std::exception, which carry no readable
        // reason.
        engine::Log::Error(std::string(operation) + " failed with an unknown error.");
    }
}

}  // namespace Zelk::Service
