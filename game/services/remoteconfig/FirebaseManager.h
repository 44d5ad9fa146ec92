#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/core/ServiceEvent.h"
#include "sdk/analytics/DependencyStatus.h"

namespace Zelk::Service {

// Waits for the analytics platform: a dependency check at once and one each second of game time
// after (so none while the game's time stands still), at most 60, until one reports it available.
class FirebaseManager : public engine::Component {
  public:
    static constexpr int kMaxChecks = 60;

    // Raised once, when the platform first reports its dependencies available.
    static inline ServiceEvent<> OnInitDone;

    bool IsInitialized() const { return _isInitialized; }
    int ChecksStarted() const { return _timeInit; }

    void Start() override;

  private:
    engine::Routine CheckDependencies();
    void OnDependencyChecked(sdk::analytics::DependencyStatus status);

    int _timeInit = 0;
    bool _isInitialized = false;
};

}  // namespace Zelk::Service
