/*
 * Names the events that key the bus's listener table, each with an explicit number.
 */
#pragma once

#include <cstdint>

namespace com::zelk::pattern::observer {

enum class ObserverEvent : int32_t {
    GameStarted = 0,
    GamePaused = 1,
    GameResumed = 2,
    GameOver = 3,
    GameComplete = 4,
    DestroyPanel = 5,
    ShowPanel = 6,
    HidePanel = 7,
};

}  // namespace com::zelk::pattern::observer
