#include "game/ui/DailyChallengePanel.h"

#include "game/battle/UserData.h"

bool DailyChallengePanel::IsFreeToStartChallange() const {
    return UserData::PlayChallangeCount() < _maxFreePlays && UserData::CurrentLevel() > 6;
}
