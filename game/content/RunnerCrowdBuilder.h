#pragma once

#include "engine/core/GameObject.h"
#include "game/content/RunnerData.h"
#include "game/runner/managers/CrowdManager.h"

// Puts on a runner's object what the runner carries for its crowd: the crowd manager with the member
// template, the members' parent and the point they regroup toward, and both animation relays. The pool
// is built, and the relays collect their receivers, when the runner initialises its crowd.
class RunnerCrowdBuilder {
public:
    // Behind the runner: where members are scattered and where they regroup.
    static constexpr engine::Vector3 kCrowdLocal{0, 0, -1.0f};

    static Runner::Managers::CrowdManager* Add(engine::GameObject* runner, const RunnerData& data);
};
