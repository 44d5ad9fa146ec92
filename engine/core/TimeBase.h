#pragma once

namespace engine {

// Which clock a timed action follows: game time (scaled, stands still at time scale 0) or real time.
enum class TimeBase { Game, Real };

}  // namespace engine
