#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/runner/managers/PopulationManagerBase.h"

namespace VezedEvirarOzured::Monitors {

// A label that counts up or down to the crowd's size; a new change counts on from the number shown.
class PopulationCountMonitor : public engine::Component {
public:
    static constexpr float kCountDuration = 0.5f;

    // Set in the scene; both are needed.
    engine::Ref<Runner::Managers::PopulationManagerBase> _populationManagerBase;
    engine::Ref<engine::TextMesh> _monitorText;

    bool WantsFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPopulationChanged(int count);

    engine::Tween _valueSmoothingTween;
    int _previousCount = 0;
    int _subscription = 0;
};

}  // namespace VezedEvirarOzured::Monitors
