#include "game/ui/BossFightPanel.h"

#include "game/battle/UserData.h"

bool BossFightPanel::IsPassLevelCanFightNewBoss() const {
    const int level = UserData::CurrentLevel();
    for (const BossData& boss : _bossDatas)
        if (boss.LevelUnlock + 1 == level) return true;
    return false;
}
