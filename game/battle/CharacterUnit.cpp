#include "game/battle/CharacterUnit.h"

void CharacterUnit::SetData(bool isPlayer, std::shared_ptr<const CharacterDataSO> data) {
    isPlayer_ = isPlayer;
    dataSO_ = std::move(data);
}
