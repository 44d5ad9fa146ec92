#include "game/ui/LevelRisePanel.h"

#include "game/battle/UserData.h"

bool LevelRisePanel::IsClaimedAllRewardInThisState(int level) {
    return UserData::IsClaimedCoin(0, level) && UserData::IsClaimedCoin(1, level);
}
