#include "game/battle/TimeManager.h"

void TimeManager::Awake() {
    if (!_instance) _instance = engine::Ref<TimeManager>(this);
}

void TimeManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}
