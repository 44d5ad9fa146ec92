#pragma once

#include <memory>

#include "engine/core/Transform.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/content/RunnerData.h"
#include "game/runner/Player.h"
#include "game/runner/so/InputChannelSO.h"

// The runner of a normal level, drawn by its crowd alone: its character controller, the mover with its crowd
// constrainer, the crowd with its relays, the counter above the crowd, and the Player, added last so
// that it sets the others up. Members and the runner sit on layers that do not collide, so the crowd
// never blocks the runner's controller; members push each other, and both reach the triggers.
class RunnerBuilder {
public:
    static constexpr const char* kRunnerLayer = "Runner";
    static constexpr const char* kCrowdLayer = CrowdMemberTemplate::kLayer;
    static constexpr float kTrackHalfWidth = 2.5f;
    static constexpr int kStartingEntityCount = 1;
    // Where the counter floats above the crowd.
    static constexpr engine::Vector3 kCounterLocal{0, 2.1f, 0};

    // Registers the two layers; the world's physics then keeps them apart.
    static void RegisterLayers();
    static void SeparateLayers();
    static Runner::Player* Build(engine::Transform* parent, const RunnerData& data,
                                 std::shared_ptr<Runner::SO::InputChannelSO> channel);
};
