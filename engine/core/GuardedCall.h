#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// A component callback that throws is logged and the frame goes on, as the phone engine does: one
// faulty behaviour must not end the game.
template <typename F>
void GuardedCall(const Object* target, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + (target ? target->GetName() : std::string()) +
                   "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of '" + (target ? target->GetName() : std::string()) + "' failed.");
    }
}

}  // namespace engine
