/*
 * Turns level events into analytics events with a single text parameter, all through the guarded
 * Send helper.
 */
#include "game/services/tracking/FirebaseInGameTrackingService.h"

#include <vector>

#include "game/services/tracking/TrackingGuard.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace Zelk::Service {
namespace {
// Capturing by reference is enough because the guard runs the lambda before returning, while the
// callers' temporary event names still exist.
void Send(const char* operation, const std::string& eventName, const std::string& parameter,
          const std::string& value) {
    TrackingGuard::Run(operation, [&] {
        sdk::analytics::AnalyticsSdk::Get().LogEvent(
            eventName, std::vector<sdk::analytics::Parameter>{{parameter, value}});
    });
}
}  // namespace

// The mode becomes part of the event name: mode "Boss" and level "3" give the event
// "level_start_Boss" with level = "3". Each mode therefore has its own event.
void FirebaseInGameTrackingService::LogLevelStartEvent(const std::string& mode, const std::string& level) {
    Send("FirebaseInGameTrackingService.LogLevelStartEvent", "level_start_" + mode, "level", level);
}

void FirebaseInGameTrackingService::LogLevelCompletedEvent(const std::string& mode,
                                                           const std::string& level) {
    Send("FirebaseInGameTrackingService.LogLevelCompletedEvent", "level_completed_" + mode, "level", level);
}

void FirebaseInGameTrackingService::LogLevelFailedEvent(const std::string& mode, const std::string& level) {
    Send("FirebaseInGameTrackingService.LogLevelFailedEvent", "level_failed_" + mode, "level", level);
}

// Here modeName is the parameter's name and selectValue its value.
void FirebaseInGameTrackingService::LogEventInGame(const std::string& eventName, const std::string& modeName,
                                                   const std::string& selectValue) {
    Send("FirebaseInGameTrackingService.LogEventInGame", eventName, modeName, selectValue);
}

}  // namespace Zelk::Service
