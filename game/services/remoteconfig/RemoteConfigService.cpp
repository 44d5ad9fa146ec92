/*
 * Backs the static reads of RemoteConfigService: Awake must run first, because until it sets the
 * shared reference GetValue throws and GetValueSafe falls back to the asset's default.
 */
#include "game/services/remoteconfig/RemoteConfigService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Zelk::Service {

void RemoteConfigService::Awake() {
    _firebaseRemoteConfigServiceInstance = GetGameObject()->AddComponent<FirebaseRemoteConfigService>();
}

void RemoteConfigService::ReportFailedRead(RCParameterKey key, const std::string& reason) {
    engine::Log::Error("The remote parameter " + RCParameterKeyName(key) + " cannot be read (" + reason +
                       "); its default is used.");
}

const RCParameterSO* RemoteConfigService::FindInAsset(RCParameterKey key) {
    auto asset = engine::Resources::LoadAsset<RCParametersSO>(RCParametersSO::kResourceName);
    if (!asset) return nullptr;
    // Empty entries are skipped and the first match wins. The returned pointer does not own the
    // record.
    for (const auto& p : asset->Parameters)
        if (p && p->Key == RCParameterKeyName(key)) return p.get();
    return nullptr;
}

}  // namespace Zelk::Service
