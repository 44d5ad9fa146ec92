#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class AdvertyItem;

// The billboards of the scene "Game": the billboard manager (the platform runs while the scene
// lives) and two world placements standing by the track, shown and hidden by the game panel only.
class BillboardBuilder {
public:
    static constexpr engine::Vector3 kLeftBoard{-4.6f, 2.2f, 7};
    static constexpr engine::Vector3 kRightBoard{4.6f, 2.2f, 3};

    static std::vector<AdvertyItem*> Build();
};
