#pragma once

namespace Runner::Interfaces {

// A component of the runner's object that the runner ticks once per frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Runner::Interfaces
