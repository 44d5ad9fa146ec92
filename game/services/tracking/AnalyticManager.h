#pragma once

#include "engine/core/Component.h"
#include "game/services/tracking/IAdTrackingService.h"

namespace Zelk::Service {

// Publishes the analytics tracker set on its object.
class AnalyticManager : public engine::Component {
  public:
    static inline IAdTrackingService* Instance = nullptr;

    IAdTrackingService* _firebaseAdTrackingService = nullptr;

    void Awake() override { Instance = _firebaseAdTrackingService; }
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Zelk::Service
