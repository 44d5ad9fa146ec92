/*
 * Answers questions about a kind by passing the asset's ID to BattleExtensions, so no derived
 * value is stored.
 */
#include "game/battle/CharacterDataSO.h"

#include "game/battle/BattleExtensions.h"

int CharacterDataSO::Index() const {
    return BattleExtensions::Index(ID);
}
CharacterID CharacterDataSO::NextID() const {
    return BattleExtensions::NextID(ID);
}
bool CharacterDataSO::IsRangedAttack() const {
    return BattleExtensions::IsRange(ID);
}
