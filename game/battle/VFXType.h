#pragma once

// Which pool of the game configuration an effect belongs to.
enum class VFXType : int {
    Hit = 0,
    Merge = 1,
};
