#pragma once

#include "engine/math/Vector3.h"
#include "game/content/RunnerBuilder.h"

// The scene "Game" of normal levels: the game manager with the parent of the level object, the
// runner at the start of the track, the camera that follows it and the screens with the home screen.
// The runner runs toward -z into the arena at the origin; the camera follows from behind at +z.
class GameScene {
public:
    static constexpr const char* kName = "Game";
    static constexpr engine::Vector3 kRunnerStart{0, 0, 14};
    static constexpr engine::Vector3 kOffsetPositionHome{0, 14.0f, 16.0f};
    static constexpr engine::Vector3 kOffsetPositionRunning{0, 7.5f, 10};
    static constexpr engine::Vector3 kOffsetRotationRunning{32, 180, 0};
    // Every level starts with one member.
    static constexpr int kStartingAllies = RunnerBuilder::kStartingEntityCount;

    static void Register();
    static void Build();
};
