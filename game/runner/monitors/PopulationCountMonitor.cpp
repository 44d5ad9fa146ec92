/*
 * While enabled, listens for crowd size changes and animates the label's number toward each new
 * count.
 */
#include "game/runner/monitors/PopulationCountMonitor.h"

#include <string>

#include "engine/tween/Tweens.h"

namespace VezedEvirarOzured::Monitors {

void PopulationCountMonitor::OnEnable() {
    if (auto* manager = _populationManagerBase.Get())
        _subscription =
            manager->PopulationChanged.Add(*this, [this](int count) { OnPopulationChanged(count); });
}

void PopulationCountMonitor::OnDisable() {
    if (auto* manager = _populationManagerBase.Get()) manager->PopulationChanged.Remove(_subscription);
    _subscription = 0;
}

void PopulationCountMonitor::OnPopulationChanged(int count) {
    // The old tween must end first, or two would write the label. Each step stores its value, so a
    // count from 4 to 10 interrupted at 7 resumes from 7.
    _valueSmoothingTween.Kill();
    _valueSmoothingTween =
        engine::Tweens::Value(*this, _previousCount, count, kCountDuration, [this](int value) {
            _previousCount = value;
            if (auto* text = _monitorText.Get()) text->SetText(std::to_string(value));
        });
}

}  // namespace VezedEvirarOzured::Monitors
