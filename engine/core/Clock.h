#pragma once

#include <chrono>
#include <thread>

namespace engine {

// The source of real time for a main loop. The desktop uses the steady clock; tests step the world
// directly and need none.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
    virtual void SleepFor(double seconds) = 0;
};

class SteadyClock : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    void SleepFor(double seconds) override {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

}  // namespace engine
