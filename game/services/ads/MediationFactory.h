#pragma once

#include <functional>

#include "game/services/ads/IAAMediationFlag.h"
#include "game/services/ads/IMediation.h"

namespace engine {
class GameObject;
}

namespace Zelk::Service {

// How the facade makes the networks the ads configuration names: each network registers a maker
// that adds its mediation component to the facade's object. A network with no maker counts as none.
class MediationFactory {
  public:
    using Maker = std::function<IMediation*(engine::GameObject& owner)>;

    static void Register(IAAMediationFlag network, Maker maker);
    static void Unregister(IAAMediationFlag network);
    static bool IsRegistered(IAAMediationFlag network);
    // The new mediation, or none when the network has no maker (0 and IronSource never have one).
    static IMediation* Make(IAAMediationFlag network, engine::GameObject& owner);
};

}  // namespace Zelk::Service
