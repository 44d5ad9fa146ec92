#pragma once

#include <vector>

#include "game/framework/ui/PanelBase.h"
#include "game/ui/BossData.h"

// The boss selection popup over the home screen. The home screen opens it, by a button and by itself
// when a level that unlocks a boss has just been passed; its buttons and fights come with the boss
// screen's own work.
class BossFightPanel : public com::zelk::ui::runtime::PanelBase {
public:
    std::vector<BossData> _bossDatas;

    // The current level is one above the unlock level of some boss: that boss has just unlocked.
    bool IsPassLevelCanFightNewBoss() const;
};
