#pragma once

namespace Runner::Managers {
class PopulationManagerBase;
}

namespace Runner::Interfaces {

// A component of the runner's object that sets itself up from the crowd once the pool exists.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize(Managers::PopulationManagerBase* populationManagerBase) = 0;
};

}  // namespace Runner::Interfaces
