#pragma once

#include "engine/math/Vector3.h"
#include "game/battle/ModeBattle.h"

// The scenes "Challenge" and "Boss": a game manager of that mode, the main camera over the arena and
// the arena itself: 15 player slots on the layer "SlotInArea" with their borders and glows, the board
// plane on "Board", 15 enemy points, the spawn parents, the challenge line, the two hints, the win
// effect and the camera point.
class BoardScene {
public:
    static constexpr const char* kChallenge = "Challenge";
    static constexpr const char* kBoss = "Boss";

    // Slot and enemy point spacing, and the gap between the two front rows.
    static constexpr float kCellSize = 1.3f;
    static constexpr float kFrontRowDistance = 1.2f;

    static void Register();
    static void Build(ModeBattle mode);

    // Where slot (or enemy point) row * 5 + column stands; row 0 is the front row of each side.
    static engine::Vector3 SlotPosition(int row, int column);
    static engine::Vector3 EnemyPointPosition(int row, int column);
};
