#pragma once

#include "game/battle/CharacterID.h"

// Family and level of a fighter kind, read from the kind's name ("M3": melee, level 3, index 2).
class BattleExtensions {
  public:
    static bool IsRange(CharacterID id);
    // Bosses fight in close combat, so they count as melee.
    static bool IsMelee(CharacterID id);
    static bool IsBoss(CharacterID id);
    // The level number minus 1; -1 for a name without a number (None).
    static int Index(CharacterID id);
    // The same family one level up; M1 where there is none (M10, R10, B10). The board never merges
    // level 10, so nothing should build on that M1.
    static CharacterID NextID(CharacterID id);
};
