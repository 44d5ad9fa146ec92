#pragma once

// One enemy of a challenge level described by position; declared, and nothing reads it.
struct ChallengeEnemyData {
    float posX = 0.0f;
    float posY = 0.0f;
    int id = 0;
    bool isRangeAttack = false;
};
