#pragma once

// Where a level stands; the level flow moves it, the runner and the fighters consult it.
enum class LevelState : int {
    Prepare = 0,
    Playing = 1,
    Complete = 2,
    Fail = 3,
};
