#pragma once

#include "game/framework/ui/PanelBase.h"

// The ladder of coin rewards by level, a popup over the home screen; its rungs and claims come with
// the ladder's own work.
class LevelRisePanel : public com::zelk::ui::runtime::PanelBase {
public:
    // Both claims of the rung of that level, the free one and the one paid by an ad, are taken.
    static bool IsClaimedAllRewardInThisState(int level);
};
