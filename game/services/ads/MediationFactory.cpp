/*
 * Keeps one process-wide table from network to maker function, which Make looks up to build a
 * mediation on the owner object.
 */
#include "game/services/ads/MediationFactory.h"

#include <map>

namespace Zelk::Service {
namespace {
// Built on first use, so it is ready even for a registration made during static initialization.
std::map<IAAMediationFlag, MediationFactory::Maker>& Makers() {
    static std::map<IAAMediationFlag, MediationFactory::Maker> makers;
    return makers;
}
bool Exists(IAAMediationFlag network) {
    return network == IAAMediationFlag::Max || network == IAAMediationFlag::GMA;
}
}  // namespace

// A second registration replaces the first; networks other than Max and GMA are ignored without an
// error.
void MediationFactory::Register(IAAMediationFlag network, Maker maker) {
    if (Exists(network)) Makers()[network] = std::move(maker);
}

void MediationFactory::Unregister(IAAMediationFlag network) {
    Makers().erase(network);
}

bool MediationFactory::IsRegistered(IAAMediationFlag network) {
    return Makers().count(network) > 0;
}

IMediation* MediationFactory::Make(IAAMediationFlag network, engine::GameObject& owner) {
    auto it = Makers().find(network);
    if (it == Makers().end() || !it->second) return nullptr;
    return it->second(owner);
}

}  // namespace Zelk::Service
