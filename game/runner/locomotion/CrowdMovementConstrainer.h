#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/tween/Tween.h"
#include "game/runner/locomotion/MovementConstrainerBase.h"

namespace Runner::Managers {
class CrowdManager;
}

namespace Runner::Locomotion {

// Stops sideways motion toward a track edge once the crowd's outermost member would pass it. The
// crowd's box is measured 0.1 s after the last change of a burst, not on every change.
class CrowdMovementConstrainer : public MovementConstrainerBase {
public:
    static constexpr float kRecalculateDelay = 0.1f;

    // Set in the asset: the track's half width.
    float _xLimit = 0;

    ~CrowdMovementConstrainer() override;

    void Initialize(engine::GameObject* runner) override;
    void OnDestroying() override;
    engine::Vector3 GetConstrainedMotion(engine::Vector3 motionVector, engine::Vector3 position) override;
    void CalculateBoundaries();
    void CrowdManager_PopulationChanged(int amount);
    engine::Bounds GetBounds() const { return _movableBounds; }

private:
    void Unsubscribe();

    engine::Ref<Managers::CrowdManager> _crowdManager;
    engine::Tween _delayedCall;
    engine::Bounds _movableBounds;
    int _subscription = 0;
};

}  // namespace Runner::Locomotion
