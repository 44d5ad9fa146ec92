#pragma once

#include "engine/math/Vector3.h"
#include "game/battle/ModeBattle.h"
#include "game/content/ArenaBuilder.h"

// The scenes "Challenge" and "Boss": a game manager of that mode, the main camera over the arena, the
// arena itself (ArenaBuilder) and the screens of a level.
class BoardScene {
public:
    static constexpr const char* kChallenge = "Challenge";
    static constexpr const char* kBoss = "Boss";

    static constexpr float kCellSize = ArenaBuilder::kCellSize;
    static constexpr float kFrontRowDistance = ArenaBuilder::kFrontRowDistance;

    static void Register();
    static void Build(ModeBattle mode);

    // Where slot (or enemy point) row * 5 + column stands; row 0 is the front row of each side.
    static engine::Vector3 SlotPosition(int row, int column) {
        return ArenaBuilder::SlotPosition(row, column);
    }
    static engine::Vector3 EnemyPointPosition(int row, int column) {
        return ArenaBuilder::EnemyPointPosition(row, column);
    }
};
