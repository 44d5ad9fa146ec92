#pragma once

#include <string>

namespace Zelk::Service {

// Level events to the analytics service, each one event with one text parameter. Failures of the
// SDK are logged, never passed on.
class FirebaseInGameTrackingService {
  public:
    // mode is the battle mode's name ("Normal", "Challenge", "Boss"), level the number as text.
    void LogLevelStartEvent(const std::string& mode, const std::string& level);
    void LogLevelCompletedEvent(const std::string& mode, const std::string& level);
    void LogLevelFailedEvent(const std::string& mode, const std::string& level);
    void LogEventInGame(const std::string& eventName, const std::string& modeName,
                        const std::string& selectValue);
};

}  // namespace Zelk::Service
