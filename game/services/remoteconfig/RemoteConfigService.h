#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/remoteconfig/FirebaseRemoteConfigService.h"
#include "game/services/remoteconfig/RCParameterKey.h"
#include "game/services/remoteconfig/RemoteConfigError.h"

namespace Zelk::Service {

// The read side of the remote configuration. Reads never touch the network: they parse the
// parameter's current text.
class RemoteConfigService : public engine::Component {
  public:
    void Awake() override;

    // Throws RemoteConfigError when the key is not in the parameter asset (or nothing has been
    // created yet), the type does not match ("Type mismatch or unsupported type.") or the text does
    // not parse.
    template <typename T>
    static T GetValue(RCParameterKey key) {
        FirebaseRemoteConfigService* service = _firebaseRemoteConfigServiceInstance.Get();
        if (!service)
            throw RemoteConfigError("The remote configuration does not exist; '" + RCParameterKeyName(key) +
                                    "' cannot be read.");
        return service->GetValue<T>(key);
    }

    // The game's read: never throws. A read that fails is logged as an error and gives the asset's
    // default for the key, or false, 0 or an empty text when even that cannot be had.
    template <typename T>
    static T GetValueSafe(RCParameterKey key) {
        try {
            return GetValue<T>(key);
        } catch (const RemoteConfigError& e) {
            ReportFailedRead(key, e.what());
            return DefaultOf<T>(key);
        }
    }

  private:
    static void ReportFailedRead(RCParameterKey key, const std::string& reason);
    static const RCParameterSO* FindInAsset(RCParameterKey key);
    template <typename T>
    static T DefaultOf(RCParameterKey key) {
        if (const RCParameterSO* p = FindInAsset(key)) {
            try {
                return p->Parse<T>(p->DefaultValue);
            } catch (const RemoteConfigError&) {
            }
        }
        return T{};
    }

    static inline engine::Ref<FirebaseRemoteConfigService> _firebaseRemoteConfigServiceInstance;
};

}  // namespace Zelk::Service
