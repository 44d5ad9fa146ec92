#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/PanelBase.h"

// The screen of the board phase. The board shows its fight button, pulsing, after the first merge and
// hides it while the merge hint shows; buying, the collection and the fight itself come with the
// screen's own work.
class ArenaPanel : public com::zelk::ui::runtime::PanelBase {
public:
    engine::Ref<engine::Button> _btnFight;

    void SetActiveButtonFight(bool isActive);
    // Scales to 1.1 in 1 s and back, endlessly.
    void SetAnimButtonFightTutorial();

    const engine::Tween& FightButtonPulse() const { return _loopScale; }

private:
    engine::Tween _loopScale;
};
