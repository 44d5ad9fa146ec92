#pragma once

#include "game/battle/CharacterID.h"

// One fighter of a battle layout, standing at board cell Row * 5 + Col of its side.
struct CharacterLevelData {
    CharacterID ID = CharacterID::None;
    int Col = 0;  // 0..4
    int Row = 0;  // 0..2

    bool operator==(const CharacterLevelData&) const = default;
};
