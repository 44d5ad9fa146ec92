#pragma once

namespace engine {
class Collider;
}
namespace Runner::Entity {
class PopulatedEntity;
}
namespace Runner::Managers {
class CrowdManager;
class PopulationManagerBase;
}  // namespace Runner::Managers

namespace Runner {

// Who entered a runner-stage trigger, told by the component on the entering object.
struct CrowdContact {
    // The entering object's member, or none.
    static Entity::PopulatedEntity* MemberOf(engine::Collider* other);
    // The entering object's own crowd (the runner's object), or none.
    static Managers::CrowdManager* RunnerCrowdOf(engine::Collider* other);
    // The crowd of the runner's object, else the crowd of the member; none for anything else.
    static Managers::PopulationManagerBase* CrowdOf(engine::Collider* other);
};

}  // namespace Runner
