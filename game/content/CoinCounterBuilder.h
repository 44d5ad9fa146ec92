#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

class CoinUI;

// A coin counter of the screens: a purse with the coin icon (where flying coins land) and the count,
// plus the coin icons that fly in, under flightParent so they draw above the rest of the screen.
class CoinCounterBuilder {
public:
    static constexpr int kFlyingCoins = 10;

    static CoinUI* Build(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Transform* flightParent);
};
