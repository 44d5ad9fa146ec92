#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Zelk::Service {

// Delayed actions on a kept object "[DelayUtils]" made on first use, so a pending delay runs
// whatever scene is loaded meanwhile. The ad formats schedule their loads and retries with it.
class DelayUtils : public engine::Component {
  public:
    static constexpr const char* kObjectName = "[DelayUtils]";

    static DelayUtils* Instance();
    // Runs action after delayInSeconds of game time (standing still while the time scale is 0).
    static engine::RoutineHandle Delay(float delayInSeconds, std::function<void()> action);
    // Runs action once condition holds, tested once per frame.
    static engine::RoutineHandle Delay(std::function<bool()> condition, std::function<void()> action);

  private:
    static engine::Routine WaitSeconds(float seconds, std::function<void()> action);
    static engine::Routine WaitCondition(std::function<bool()> condition, std::function<void()> action);

    static inline engine::Ref<DelayUtils> _instance;
};

}  // namespace Zelk::Service
