#include "game/ui/ArenaPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void ArenaPanel::SetActiveButtonFight(bool isActive) {
    if (_btnFight) _btnFight->GetGameObject()->SetActive(isActive);
}

void ArenaPanel::SetAnimButtonFightTutorial() {
    if (!_btnFight) return;
    _loopScale.Kill();
    _loopScale = engine::DOScale(_btnFight->GetTransform(), 1.1f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}
