/*
 * Turns steady-clock readings into frame lengths and sleeps, keeping the time of the last Tick
 * apart from the deadline of the last Wait.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

double FramePacer::Tick() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds > 0 ? seconds : 0;
}

FramePacer::Clock::duration FramePacer::Period(int fps) {
    const int rate = fps > 0 ? fps : 60;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point previous, Clock::time_point now,
                                                       Clock::duration period) {
    const Clock::time_point next = previous + period;
    // With a period of 16 ms and a previous deadline of 0, next is 16. At 20 it stays 16 and the
    // sleep ends at once; at 40, past 32, it becomes 40.
    return next + period < now ? now : next;
}

void FramePacer::Wait(int fps) {
    deadline_ = NextDeadline(deadline_, Clock::now(), Period(fps));
    std::this_thread::sleep_until(deadline_);
}

void FramePacer::Restart() {
    deadline_ = Clock::now();
}

}  // namespace app
