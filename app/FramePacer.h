#pragma once

#include <chrono>

namespace app {

// Measures each frame's real delta on the steady clock and holds the loop to the target frame rate,
// whether or not the display's vertical sync already does.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    FramePacer() : last_(Clock::now()), deadline_(last_) {}

    // Real seconds since the previous call (or since construction), never negative.
    double Tick();
    // Sleeps until the next frame is due at `fps` frames a second (60 when fps is not positive).
    void Wait(int fps);
    // Forgets the time spent away (after the loop stood still), so the next frame is due at once.
    void Restart();

    // When the frame after `previous` is due. A loop that fell more than a frame behind starts
    // afresh from `now` instead of racing to catch up.
    static Clock::time_point NextDeadline(Clock::time_point previous, Clock::time_point now,
                                          Clock::duration period);
    static Clock::duration Period(int fps);

  private:
    Clock::time_point last_;
    Clock::time_point deadline_;
};

}  // namespace app
