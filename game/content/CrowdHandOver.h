#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// On the runner: its crowd shows while the level waits or runs. Once the crowd is handed over to the
// board, the runner stands at the origin, the gap between the two sides, and its members would stand
// in the fight; the fighters have taken their place, so the crowd's object is switched off until the
// next level is made.
class CrowdHandOver : public engine::Component {
public:
    engine::Ref<engine::GameObject> _crowdRoot;

    void LateUpdate() override;
};
