#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "game/services/core/ServiceEvent.h"
#include "game/services/remoteconfig/RCParameterKey.h"
#include "game/services/remoteconfig/RCParametersSO.h"
#include "game/services/remoteconfig/RemoteConfigError.h"
#include "sdk/common/TaskStatus.h"

namespace Zelk::Service {

// The remote parameters: loaded from the parameter asset and the "RC_" cache when created, fetched,
// activated and cached again once the analytics platform is ready (one fetch per run).
class FirebaseRemoteConfigService : public engine::Component {
  public:
    // Raised after each activation attempt.
    static inline ServiceEvent<> OnFetchDone;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Hands the defaults to the platform and starts the fetch.
    void Init();

    // The parameter's current text parsed as T. Throws RemoteConfigError when the key is not in the
    // asset, the type does not match or the text does not parse.
    template <typename T>
    T GetValue(RCParameterKey key) const {
        const RCParameterSO* p = FindParameter(RCParameterKeyName(key));
        if (!p)
            throw RemoteConfigError("The remote parameter '" + RCParameterKeyName(key) +
                                    "' is not in the parameter asset.");
        return p->GetValue<T>();
    }

    static const RCParameterSO* FindParameter(const std::string& key);
    const std::shared_ptr<RCParametersSO>& ParametersSO() const { return _parametersSO; }

  private:
    void OnFetchCompleted(sdk::TaskStatus status);
    void OnActivated(sdk::TaskStatus status);
    void ReflectValues();

    std::shared_ptr<RCParametersSO> _parametersSO;
    static inline std::unordered_map<std::string, std::shared_ptr<RCParameterSO>> _parameters;
    int initToken_ = 0;
};

}  // namespace Zelk::Service
