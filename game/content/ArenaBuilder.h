#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class ArenaManager;

// The arena of every battle, as an editor would lay it out: 15 player slots on the layer
// "SlotInArea" with their borders and glows, the board plane on "Board", 15 enemy points, the spawn
// parents, the challenge line, the win effect, the camera point, and the merge and challenge hints on
// a canvas of their own. The level templates of normal levels and the scenes "Challenge" and "Boss"
// all use it.
class ArenaBuilder {
public:
    // Slot and enemy point spacing, and the gap between the two front rows.
    static constexpr float kCellSize = 1.3f;
    static constexpr float kFrontRowDistance = 1.2f;
    // The look of every game scene's camera.
    static constexpr float kCameraFieldOfView = 52;
    static constexpr engine::Color kSkyColor{0.42f, 0.68f, 0.93f, 1};

    // The arena's own frame: the player's side toward -z, the enemy's toward +z, the camera point
    // behind the player's side.
    static engine::Vector3 SlotPosition(int row, int column);
    static engine::Vector3 EnemyPointPosition(int row, int column);
    static engine::Vector3 CameraPosition();
    static engine::Vector3 CameraLookAt();

    // Builds the arena under parent (none: at the scene's root), turned yawDegrees about the up
    // axis around the origin.
    static ArenaManager* Build(engine::Transform* parent, float yawDegrees);
};
